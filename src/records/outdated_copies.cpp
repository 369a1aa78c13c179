#include "records/outdated_copies.h"

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "records/archive_path.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvane {
namespace {

constexpr char list_name[] = "outdated_copies.json";

struct Waiting {
    QString folder; ///< The upload folder as it was set when the copy became outdated.
    QString copy;

    bool operator==(const Waiting& other) const
    {
        return QDir::cleanPath(copy).compare(QDir::cleanPath(other.copy), Qt::CaseInsensitive) == 0;
    }
};

QString list_path(const Installation& site)
{
    return path_below(site.folder(), {list_name});
}

std::vector<Waiting> read_list(const Installation& site)
{
    QFile file(list_path(site));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Waiting> list;
    for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).array())
        list.push_back({entry["folder"].toString(), entry["copy"].toString()});
    return list;
}

/// Throws Failure.
void write_list(Installation& site, const std::vector<Waiting>& list)
{
    if (list.empty()) {
        site.disk().remove(list_path(site));
        return;
    }
    QJsonArray json;
    for (const auto& [folder, copy] : list)
        json.append(QJsonObject{{"folder", folder}, {"copy", copy}});
    write_file(site.disk(), list_path(site), QJsonDocument(json).toJson());
}

enum class Removal {
    removed,
    absent,
    away,    ///< the folder is not there
    unseen,  ///< the folder holds nothing, so the copy is not there now, nor can it be seen to be gone for good
    refused, ///< `reason` says why
};

Removal remove_copy(Installation& site, const Waiting& waiting, QString& reason)
{
    if (is_same_file(waiting.folder, site.setup().pdf_dir))
        return Removal::absent; // an upload folder that is the archive holds the reports' own PDFs, and no copies
    if (!folder_exists(waiting.folder))
        return Removal::away;
    const QDir folder(waiting.folder.trimmed());
    if (folder.isEmpty())
        return Removal::unseen;
    try {
        // Looked for by its names below the folder, which may have come back with their letters in another case.
        const QString path = path_below(folder.path(), folder.relativeFilePath(waiting.copy).split(u'/'));
        if (!QFileInfo::exists(path))
            return Removal::absent;
        site.disk().remove(path);
        return Removal::removed;
    } catch (const Failure& failure) {
        reason = failure.text();
        return Removal::refused;
    }
}

bool is_current_folder(Installation& site, const QString& folder)
{
    const QString current = site.setup().pdf_updir.trimmed();
    return QDir::cleanPath(current) == QDir::cleanPath(folder) || is_same_file(current, folder);
}

} // namespace

void remove_outdated_copy(Installation& site, const QString& copy)
{
    if (copy.isEmpty())
        return;
    const Waiting outdated{site.setup().pdf_updir.trimmed(), copy};
    QString reason;
    const Removal removal = remove_copy(site, outdated, reason);
    if (removal == Removal::away || removal == Removal::unseen || removal == Removal::refused) {
        std::vector<Waiting> list = read_list(site);
        if (std::ranges::find(list, outdated) == list.end()) {
            list.push_back(outdated);
            try {
                write_list(site, list);
            } catch (const Failure& failure) {
                site.prompts().message(
                    QString("The outdated PDF %1 could not be removed from the PDF upload folder, nor noted to be "
                            "removed later: %2\n\nPlease remove it yourself, so that the central office does not "
                            "take it.")
                        .arg(QDir::toNativeSeparators(copy), failure.text()),
                    pdf_storage_title, Severity::warning);
                return;
            }
        }
    }
    if (removal == Removal::away) {
        site.prompts().message(QString("The PDF upload folder %1 cannot be reached, so the outdated PDF %2 that it may "
                                       "hold was not removed. Korvane will remove it as soon as the folder can be "
                                       "reached, and before the next export copies anything.")
                                   .arg(QDir::toNativeSeparators(outdated.folder), QDir::toNativeSeparators(copy)),
                               pdf_storage_title, Severity::warning);
    } else if (removal == Removal::refused) {
        site.prompts().message(QString("The outdated PDF %1 could not be removed: %2\n\nKorvane will try again when it "
                                       "next starts, and before the next export copies anything.")
                                   .arg(QDir::toNativeSeparators(copy), reason),
                               pdf_storage_title, Severity::warning);
    }
    remove_waiting_copies(site); // others may have waited for the folder that this one found
}

WaitingCopies remove_waiting_copies(Installation& site)
{
    remove_unfinished_writes(site.folder(), {list_name});
    const std::vector<Waiting> list = read_list(site);
    WaitingCopies outcome;
    std::vector<Waiting> left;
    for (const Waiting& waiting : list) {
        QString reason;
        switch (remove_copy(site, waiting, reason)) {
        case Removal::removed:
            ++outcome.removed;
            [[fallthrough]];
        case Removal::absent:
            break;
        case Removal::refused:
            if (is_current_folder(site, waiting.folder))
                outcome.staying << QDir::toNativeSeparators(waiting.copy) + ": " + reason;
            [[fallthrough]];
        case Removal::away:
        case Removal::unseen:
            left.push_back(waiting);
        }
    }
    if (left.size() != list.size()) {
        try {
            write_list(site, left);
        } catch (const Failure&) {
            // Those that were removed are found gone next time, and leave the list then.
        }
    }
    return outcome;
}

void forget_outdated_copies(Installation& site, const QStringList& copies)
{
    std::vector<Waiting> list = read_list(site);
    const auto made_anew = [&](const Waiting& waiting) {
        return std::ranges::any_of(copies, [&](const QString& copy) { return waiting == Waiting{{}, copy}; });
    };
    if (std::erase_if(list, made_anew) == 0)
        return;
    try {
        write_list(site, list);
    } catch (const Failure&) {
        // Then the next start removes such a copy, and the export after it makes it again.
    }
}

} // namespace korvane
