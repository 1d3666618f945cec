#include "controls/textqueries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace controls {
namespace {

// The start of the text and where each of the finder's characters, words or sentences starts:
// the blanks before a first word are a piece of their own, punctuation goes with the word before.
QList<int> itemStarts(QTextBoundaryFinder::BoundaryType type, const QString& text) {
    QList<int> starts{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            starts.append(int(at));
    return starts;
}

// A paragraph starts the text and after each line break.
QList<int> paragraphStarts(const QString& text) {
    QList<int> starts{0};
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('\n'), at + 1))
        starts.append(int(at + 1));
    return starts;
}

} // namespace

QString TextQueries::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                  int* endOffset) const {
    return piece(offset, type, 0, startOffset, endOffset);
}

QString TextQueries::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                      int* endOffset) const {
    return piece(offset, type, -1, startOffset, endOffset);
}

QString TextQueries::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                     int* endOffset) const {
    return piece(offset, type, 1, startOffset, endOffset);
}

QList<int> TextQueries::lineStarts(const QString& text) const {
    return paragraphStarts(text);
}

// The piece of the kind `type` that holds `offset`, or the one `step` pieces before or after it.
QString TextQueries::piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                           int* endOffset) const {
    const QString text = this->text(0, characterCount());
    *startOffset = *endOffset = -1;
    if (offset == -1)
        offset = int(text.size());
    if (offset < 0 || offset > text.size())
        return QString();
    const QList<int> starts = pieceStarts(text, type);
    qsizetype at = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
    if (type == QAccessible::CharBoundary && offset == text.size())
        at = starts.size(); // past the last character
    at += step;
    if (at < 0 || at >= starts.size())
        return QString();
    *startOffset = starts[at];
    *endOffset = at + 1 < starts.size() ? starts[at + 1] : int(text.size());
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// Where the pieces of the kind `type` start, in ascending order; none in an empty text.
QList<int> TextQueries::pieceStarts(const QString& text, QAccessible::TextBoundaryType type) const {
    if (text.isEmpty())
        return {};
    switch (type) {
    case QAccessible::CharBoundary:
        return itemStarts(QTextBoundaryFinder::Grapheme, text);
    case QAccessible::WordBoundary:
        return itemStarts(QTextBoundaryFinder::Word, text);
    case QAccessible::SentenceBoundary:
        return itemStarts(QTextBoundaryFinder::Sentence, text);
    case QAccessible::LineBoundary:
        return lineStarts(text);
    case QAccessible::ParagraphBoundary:
        return paragraphStarts(text);
    case QAccessible::NoBoundary:
        break;
    }
    return {0};
}

} // namespace controls
