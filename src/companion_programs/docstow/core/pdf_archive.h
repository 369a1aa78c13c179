#pragma once

#include "database/database.h"
#include "platform/progress.h"

namespace korvane {

/// A PDF file in the upload tree.
struct PdfFile {
    QString full_name;
    QString full_path; ///< The folder, ending in a separator.
    QString county, city;

    QString path() const { return full_path + full_name; }
    /// The kind's letter and the report number.
    QString rptnumber() const { return full_name.left(11); }
    /// Empty for a name without "_".
    QString estab() const;
};

/// The PDF files that lay in the upload tree when it was scanned. They are known by their place in files().
class PdfArchive {
public:
    /// Lists the folder of each county and city that has a licensed establishment, once. What is missing is passed
    /// over, and moves no progress.
    PdfArchive(Database& db, const QString& pdfupload, const Progress& progress = no_progress);

    const QString& pdfupload() const { return pdfupload_; }
    const std::vector<PdfFile>& files() const { return files_; }
    /// By name, whatever the letter case of the number.
    std::vector<qint64> files_of(const QString& estab) const;

private:
    /// False if the folder is missing.
    bool list_folder(const PdfFile& place);

    QString pdfupload_;
    std::vector<PdfFile> files_;
    QHash<QString, std::vector<qint64>> by_estab_;
};

} // namespace korvane
