/*
 * Gives the setup table the details of an invented inspector and creates the working folders they
 * refer to. It needs the setup row to exist already, and it must run before the sample's history
 * and office files, which load these settings.
 */
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/report_numbers.h"
#include "records/setup.h"

namespace korvane {

void set_up_sample_agency(Database& db, const QString& folder, QDate today)
{
    // Creates a folder inside the installation and returns its path with a separator at the end.
    // The calls stand in the list below, so the folders exist before update_setup stores their
    // paths.
    const auto made = [&](const QString& name) {
        const QString path = path_below(folder, {name});
        make_folder(path);
        return with_separator(path);
    };
    // The download date decides which sample reports count as sent: add_history sets trans on each
    // visit up to that day, ten days before today, and leaves later ones unsent.
    update_setup(db, {
                         {"agcytype", "State"},
                         {"swcopy", "14"},
                         {"insp_id", "KR14"},
                         {"name", "State Department of Health"},
                         {"name2", "Environmental Health Division"},
                         {"address", "400 Capitol Avenue"},
                         {"city", "Bellhaven, ZV 59020"},
                         {"fone", "555-555-0100"},
                         {"insp", "Karin Rasmussen"},
                         {"title", "Public Health Sanitarian"},
                         {"area_off", "Northern District Office"},
                         {"inspfone", "555-555-0114"},
                         {"insp_email", "k.rasmussen@health.example"},
                         {"home_dir", with_separator(folder)},
                         {"pdf_dir", made("pdf_archive")},
                         {"pdf_updir", made("pdf_upload")},
                         {"backup_dir", made("backup")},
                         {"upload", made("upload")},
                         {"download", made("download")},
                         {"download_date", today.addDays(-10)},
                         {"do_pdf", true},
                         {"fei_form", true},
                         {"print_count", true},
                         {"can_ink", true},
                     });
    // Takes the same KR14 as insp_id above; the sample's report numbers begin with that id, so the
    // two must agree.
    reset_report_numbers(db, "KR14", today);
    db.execute("UPDATE fblcnty SET selected = 1, user_sel = 1");
    db.execute("UPDATE city SET selected = 1, user_sel = 1");
}

} // namespace korvane
