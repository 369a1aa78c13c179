#pragma once

#include "database/database.h"

namespace korvane {

/// The one record that configures an installation.
struct Setup {
    QString agcytype; ///< "State" or "Local".
    QString agency;   ///< A Local agency's number.
    QString swcopy;   ///< This computer's number.
    QString insp_id;

    QString name, name2, address, city, fone;            ///< The agency.
    QString insp, title, area_off, inspfone, insp_email; ///< The inspector.

    QString install, home_dir, backup_dir;
    QString upload;    ///< Where the central office puts its files.
    QString download;  ///< Where the transfer puts ours.
    QString pdf_dir;   ///< The PDF archive.
    QString pdf_updir; ///< The PDF upload folder.
    QString printer_letter;

    QDate download_date;   ///< Of the last transfer or backup.
    bool backedup = false; ///< Since the last transfer.
    bool new_install = false;
    bool converted = false;

    bool do_pdf = false;
    bool fei_form = false;    ///< Food reports carry the CFP form.
    bool print_count = false; ///< Food reports print their order counts.
    bool option1 = false;     ///< The options dialog follows a save.
    bool up_case = false;     ///< Order comments are stored in upper case.
    bool can_ink = false;
    bool autoseq = false;    ///< A Local agency's establishments are numbered automatically.
    bool location = false;   ///< The backup reminder is on.
    int num_crit = 0;        ///< Days between backup reminders.
    bool showsplash = false; ///< Bookmark trees have no category level.
    bool dosign = false;     ///< Reports print the inspector's signature.
    bool dologo = false;

    QByteArray logo, logo2, insp_sign;
    QString rur_name, rur_name2, rur_address, rur_city, rur_state, rur_zip, rur_phone, letter_head, letter_foot;
    QString pass; ///< The digest of the password that guards the report-number reset.

    bool is_state() const { return agcytype == u"State"; }
    bool is_local() const { return agcytype == u"Local"; }

    KORVANE_FIELDS(agcytype, agency, swcopy, insp_id, name, name2, address, city, fone, insp, title, area_off, inspfone,
                   insp_email, install, home_dir, backup_dir, upload, download, pdf_dir, pdf_updir, printer_letter,
                   download_date, backedup, new_install, converted, do_pdf, fei_form, print_count, option1, up_case,
                   can_ink, autoseq, location, num_crit, showsplash, dosign, dologo, logo, logo2, insp_sign, rur_name,
                   rur_name2, rur_address, rur_city, rur_state, rur_zip, rur_phone, letter_head, letter_foot, pass)
};

/// Throws Failure if the record is missing.
Setup load_setup(Database& db);
void update_setup(Database& db, const Values& values);

/// The version text of the database, such as "2.7".
QString database_version(Database& db);

} // namespace korvane
