/*
 * Runs the tests inside one application object, whose platform and runtime folder must be in the
 * environment before it is constructed.
 */
#include "widgets/application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir runtime_folder;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", runtime_folder.path().toUtf8());
    const korvane::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
