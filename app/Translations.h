#pragma once
// The program in the user's language: the translations built into the program
// (translations/zonewright_*.ts, compiled at build time) for the language the desktop's locale
// asks for. Without a translation for it, the program stays in English, its source language.

#include <QLocale>

class QCoreApplication;

// Installs the translation of the locale's languages (in their order of preference) into the
// application; true when one was found. Called once, before the first window is made.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
