#pragma once
// The example database of the data-aware components, the gallery and the
// benchmarks, made from code (no binary file in the tree):
//
//   customers (ID INTEGER PRIMARY KEY, NAME VARCHAR(30) NOT NULL, CITY
//              VARCHAR(20), CREDIT REAL, ORDERS INTEGER, SINCE DATE, ACTIVE
//              BOOLEAN, NOTES MEMO), 24 rows; indexes customers_name (NAME),
//              customers_city (CITY, NAME), customers_lower (lower(NAME))
//   pictures  (ID INTEGER PRIMARY KEY, TITLE VARCHAR(30), PICTURE GRAPHIC),
//              4 rows of 48 x 48 PNG pictures
//   users     (USERNAME VARCHAR(20) PRIMARY KEY, PASSWORD VARCHAR(20),
//              FULLNAME VARCHAR(40)), names and passwords in upper case:
//              ADMIN / SECRET, GUEST / GUEST, CLERK / LEDGER
#include <string>

namespace tamarin {

// Writes the database to path, replacing a file that is there.
void MakeExampleDatabase(const std::string& path);

}  // namespace tamarin
