#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#ifdef ZELVA_TEST_WIDGETS
#include <QApplication>

#include "platform/ui/QtTranslations.h"
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#ifdef ZELVA_TEST_DATABASE
#include "support/TestPasswords.h"
#endif

// Every test program runs with an application object, as the library runs
// inside the host's; a headless one where the code under test has widgets.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
#ifdef ZELVA_TEST_DATABASE
    zelva::test::lowerPasswordIterations();
#endif
    // Test programs run side by side: each keeps its temporary files, and
    // the per-user folders the code makes there, apart from the others'.
    QTemporaryDir temporaria;
    if (temporaria.isValid())
        qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    TestApplication app(argc, argv);
#ifdef ZELVA_TEST_WIDGETS
    // Qt's own texts as the host shows them.
    zelva::installQtTranslations(app);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
