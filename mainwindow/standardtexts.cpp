/*
 * Installs the toolkit's Turkish translator, which the application owns so that it outlives this
 * call, or deletes it when loading fails.
 */
#include "mainwindow/standardtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mainwindow {

void loadTurkishStandardTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace mainwindow
