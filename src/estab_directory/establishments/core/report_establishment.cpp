/*
 * Brings a report up to date with an edited establishment by copying the shared fields into its
 * header, and from there into `fei_report` if the report has one.
 */
#include "estab_directory/establishments/core/report_establishment.h"

namespace korvane {

void take_edited_establishment(Inspection& report, Establishment edited)
{
    InspectionHeader& header = report.current_insp;
    // A report of another establishment is left as it is.
    if (edited.estab != header.licennum)
        return;

    const FieldRefs from = edited.fields();
    const FieldRefs to = header.fields();
    for (const char* field :
         {"name", "addr1", "addr2", "city", "state", "zip", "fone", "o_corp", "olname", "ofname", "oper_id", "hazard"})
        field_of(to, field).set(field_of(from, field).get());

    if (!report.fei_report)
        return;
    // Some names differ in this record: `addr1` goes to `addr`, `fone` to `phone` and `hazard` to
    // `risk`.
    CfpRecord& cfp = *report.fei_report;
    cfp.name = header.name;
    cfp.addr = header.addr1;
    cfp.state = header.state;
    cfp.zip = header.zip;
    cfp.phone = header.fone;
    cfp.olname = header.olname;
    cfp.ofname = header.ofname;
    cfp.o_corp = header.o_corp;
    cfp.risk = header.hazard;
}

} // namespace korvane
