// main() of the window test programs: a QApplication on the offscreen platform, a private
// configuration folder for the settings store, and scripted prompts in force, so that no test
// waits for a real dialog or touches the user's files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/Translations.h"
#include "tests/support/ScriptedPrompts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    if (!configHome.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());

    QApplication app(argc, argv);
    // The tests check the English texts; a run that asks for it gets the locale's language, as
    // the program does.
    if (qEnvironmentVariableIsSet("ZW_TEST_TRANSLATE"))
        InstallTranslations(app);
    ::testing::InitGoogleMock(&argc, argv);
    ScriptedPrompts fallback;
    return RUN_ALL_TESTS();
}
