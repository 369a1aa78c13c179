/*
 * Starts the archive viewer on the installation in the current directory. It gives way to a
 * running main program first and then to an earlier instance of itself, and only after that builds
 * the screen, because building it scans the upload folder.
 */
#include "companion_programs/docstow/core/pdf_stow.h"
#include "companion_programs/docstow/ui/docstow.h"
#include "platform/single_instance.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    set_process_name(archive_viewer_process);
    Application application(argc, argv);
    return application.run([&] {
        if (refuse_beside_main_program(application.surroundings()))
            return EXIT_FAILURE;
        SingleInstance instance("PDF Docstow");
        if (instance.handed_over())
            return EXIT_SUCCESS;

        Installation site(QDir::currentPath(), application.surroundings());
        Docstow frmstow(site);
        instance.on_second_start([&] {
            frmstow.showMaximized();
            frmstow.raise();
            frmstow.activateWindow();
        });
        return application.exec_screen(frmstow);
    });
}
