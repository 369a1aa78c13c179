/*
 * Reads the command line and then lays out a new installation or refreshes an existing one. Both
 * ways end with the programs and the guide; only a new installation gets its database first.
 * Anything thrown on the way is printed to stderr and becomes a failing exit code.
 */
#include "new_installation/guide.h"
#include "new_installation/new_installation.h"
#include "platform/clock.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the guide needs fonts, but no display
    const QGuiApplication application(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();

    const QCommandLineOption sample("sample", "Add N invented establishments with their history.", "N", "0");
    const QCommandLineOption reference("reference", "Take the CSV files from FOLDER.", "FOLDER", here + "/reference");
    const QCommandLineOption update("update-programs",
                                    "Only replace the programs and the guide of an existing installation.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Lays out a Korvane installation that is ready to run.");
    parser.addHelpOption();
    parser.addOptions({sample, reference, update});
    parser.addPositionalArgument("DIR", "The installation folder.");
    parser.process(application);

    // Stays false for text such as "ten" or a number too large for an int, which toInt would
    // otherwise report as 0.
    bool is_number = false;
    const int sample_size = parser.value(sample).toInt(&is_number);
    // showHelp() ends the process, so exactly one folder is present below.
    if (parser.positionalArguments().size() != 1 || !is_number || sample_size < 0)
        parser.showHelp(EXIT_FAILURE);
    const QString folder = parser.positionalArguments().first();

    try {
        if (!parser.isSet(update))
            korvane::create_installation({folder, parser.value(reference), korvane::Clock().today(), sample_size});
        korvane::install_programs(here, folder);
        korvane::install_guide(folder);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
