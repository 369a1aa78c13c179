#include "widgets/application.h"
#include "widgets/screen.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    set_process_name(main_program_process);
    Application application(argc, argv);
    return application.run([&] {
        Installation site(QDir::currentPath(), application.surroundings());
        Screen screen(site, "main", "Korvane", "korvane");
        return application.exec_screen(screen);
    });
}
