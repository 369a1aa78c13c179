/*
 * Signs with the mouse in the signing window and checks that a JPEG appears at the given path
 * after OK but not after Cancel.
 */
#include "companion_programs/penmark/signing_window.h"
#include "support/driving.h"
#include "widgets/ink_pad.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane::test {

TEST(Penmark, WritesAJpegOnlyOfAConfirmedSignature)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("mysig.jpg");
    Disk disk;
    // Cancel goes first because both passes share the path: a JPEG from a confirmed pass would
    // still be there.
    for (const bool confirmed : {false, true}) {
        SigningWindow window(disk, path);
        show(window);
        EXPECT_FALSE(is_enabled(window, "OK"));
        auto& pad = find<InkPad>(window);
        QTest::mousePress(&pad, Qt::LeftButton, {}, {40, 40});
        QTest::mouseMove(&pad, {200, 90});
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, {200, 90});

        click(window, confirmed ? "OK" : "Cancel");
        EXPECT_EQ(QImageReader::imageFormat(path), confirmed ? "jpeg" : "");
    }
}

} // namespace korvane::test
