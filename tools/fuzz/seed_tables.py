"""seed_tables.py FOLDER: writes the tables that the DBF fuzzer starts from."""
import datetime
import pathlib
import sys
import tempfile

import dbf

COMMON = 'name C(8); n N(6,2); day D; ok L; note M'
ROW = ('Café', 1.5, datetime.date(2020, 2, 29), True, 'a memo')
WIDE = COMMON + '; i I; f F(6,1); b B; y Y; t T; g G; maybe C(3) null'
WIDE_ROW = ROW + (7, 2.5, 0.25, 3, datetime.datetime(2020, 1, 2, 3, 4, 5), b'\0\1', 'x')
LONG = COMMON + '; long C(300)'  # the high byte of its width stands where decimals would
LONG_ROW = ROW + ('x' * 299,)

for kind, fields, row in ('db3', COMMON, ROW), ('fp', COMMON, ROW), ('vfp', WIDE, WIDE_ROW), ('clp', LONG, LONG_ROW):
    with tempfile.TemporaryDirectory() as folder:
        table = dbf.Table(folder + '/t.dbf', fields, dbf_type=kind, codepage='cp1252')
        table.open(dbf.READ_WRITE)
        table.append(row)
        table.append()
        table.close()
        files = sorted(pathlib.Path(folder).iterdir())  # the table sorts before either memo file
        pathlib.Path(sys.argv[1], kind).write_bytes(b'MEMO'.join(file.read_bytes() for file in files))
