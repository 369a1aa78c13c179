#pragma once

#include <QString>

namespace korvane {

/// What is fixed for a site: the file korvane.ini of the installation. A key that the file lacks has its default.
struct Settings {
    QString transfer_log = R"(O:\WPX\Korvane Log\transfer.csv)";
    QString version_table = R"(O:\WPX\Korvane Log\version_check.dbf)";
    QString previous_program = R"(c:\korvane_2004\KV.exe)";
    QString previous_data = R"(c:\korvane_2004\data)";
    QString converted_pdf_dir = R"(C:\KV2007_PDF\)";
    QString product_page;
    QString map_search = "https://maps.google.com/maps?ie=UTF-8&oe=UTF-8&hl=en&tab=wl&q=";
    QString calendar_process = "OUTLOOK.EXE";
    QString initial_password;
    bool more_screens = false;

    static constexpr char file_name[] = "korvane.ini";

    /// The settings of the installation in `folder`. Throws Failure if the file is there but unreadable.
    static Settings load(const QString& folder);
    /// The content of a korvane.ini that holds these values, with each key explained.
    QByteArray to_ini() const;
};

} // namespace korvane
