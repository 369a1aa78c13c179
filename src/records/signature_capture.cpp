/*
 * Takes the picture file that an outside program leaves as its only sign that someone signed,
 * which is why an earlier file is deleted before the program starts.
 */
#include "records/signature_capture.h"

#include "platform/failure.h"
#include "platform/paths.h"

namespace korvane {

std::optional<QByteArray> capture_signature(Installation& site)
{
    if (const auto earlier = find_entry(site.folder(), signature_file); earlier && !QFile::remove(*earlier))
        throw Failure(QString("The earlier signature %1 could not be removed.").arg(*earlier));

    const auto program = find_entry(site.folder(), signing_program);
    if (!program) {
        site.prompts().message("Cannot find the signing program. Please contact IT support staff", {}, Severity::none);
        return std::nullopt;
    }
    if (!site.desktop().run_and_wait(*program, site.folder()))
        throw Failure(QString("The signing program %1 could not be run.").arg(*program));

    // Looked up afresh, since the file did not exist before the run. Its absence is a normal
    // result, not a Failure.
    const auto picture = find_entry(site.folder(), signature_file);
    return picture ? std::optional(read_file(*picture)) : std::nullopt;
}

} // namespace korvane
