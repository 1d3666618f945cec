#pragma once
// A workaround for Qt 6.4 (built and checked against 6.4.2), to be deleted on an upgrade to a
// toolkit whose own answers pass tests/atspi/check_text_queries.py.
//
// The symptom: asked through the accessibility bus for the word, sentence or line at the end of a
// text (the caret after typing, offset -1 or the length), or before a first word that follows a
// blank, the toolkit's default text queries loop for ever, and the program stops answering
// anything. A text interface derived from TextQueries answers those queries itself. To delete it,
// derive the text interfaces from QAccessibleTextInterface again and drop their lineStarts().

#include <QAccessibleTextInterface>
#include <QList>
#include <QString>

namespace controls {

// The character, word, sentence, line or paragraph at an offset, and the one before or after it,
// worked out from where each piece starts, as the accessibility bus gives them: a piece runs from
// its own start to the next one's, so that a word keeps the blanks after it; at the end of the text
// (offset -1 or the length) stands the last piece, but no character. Where there is no such piece
// (an empty text, an offset outside it, before the first piece or after the last) the answer is an
// empty text from -1 to -1.
class TextQueries : public QAccessibleTextInterface {
public:
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;

protected:
    // Where the lines start, for a text that is not empty: by default each paragraph on a line of
    // its own, as a box that does not wrap shows it.
    virtual QList<int> lineStarts(const QString& text) const;

private:
    QString piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                  int* endOffset) const;
    QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType type) const;
};

} // namespace controls
