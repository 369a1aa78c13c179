/*
 * Shows the signing dialog once, with the picture's path resolved against the working directory.
 * The dialog's result is dropped, so OK and Cancel both return 0.
 */
#include "companion_programs/penmark/signing_window.h"
#include "records/signature_capture.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    Application application(argc, argv);
    Application::setAttribute(Qt::AA_CompressHighFrequencyEvents, false); // a quick stroke needs all its points
    return application.run([&] {
        SigningWindow(application.surroundings().disk, QDir::current().filePath(signature_file)).exec();
        return 0;
    });
}
