/*
 * Builds the example SQLite file from the constant arrays below. MakeExampleDatabase removes what
 * is at the path, then creates and fills the three tables inside one transaction, so a failure
 * part way leaves none of them behind. Picture draws and encodes the images in memory, and their
 * bytes go in as blobs.
 */
#include "host/data/ExampleDatabase.h"

#include <cstdio>
#include <filesystem>

#include "host/core/Exceptions.h"
#include "host/data/SqliteDriver.h"
#include "host/gdi/ImageCodecs.h"
#include "host/gdi/Surface.h"

namespace tamarin {
namespace {

// One row of customers without its ID. Only notes may be nullptr; the other strings are turned
// into values unchecked. The since text is year-month-day, so it sorts by date as plain text.
struct TCustomer {
    const char* name;
    const char* city;
    double credit;
    int orders;
    const char* since;
    bool active;
    const char* notes;
};

// The order matters: the inserts give no ID, so SQLite numbers the rows from 1 as they come,
// Abernathy Supplies getting 1 and Yardley Seeds 24. The header states the row count, so keep it
// in step when adding a row.
const TCustomer Customers[] = {
    {"Abernathy Supplies", "Harwick", 1200.5, 14, "2019-03-02", true, "Pays within ten days."},
    {"Blue Finch Bakery", "Lowmoor", 250, 3, "2021-07-19", true, nullptr},
    {"Carrow & Sons", "Harwick", 0, 0, "2018-11-30", false, "Closed in spring.\r\nKeep for the records."},
    {"Delmont Tools", "Eastby", 3400.75, 41, "2015-01-12", true, nullptr},
    {"Elsworth Farm", "Lowmoor", 90, 1, "2023-05-05", true, "Seasonal orders only."},
    {"Fenwick Print", "Marrow", 780, 9, "2020-09-09", true, nullptr},
    {"Gannet Marine", "Eastby", 5100, 57, "2012-06-21", true, "Largest account."},
    {"Holloway Books", "Marrow", 430.2, 6, "2022-02-14", false, nullptr},
    {"Ibsen Optics", "Harwick", 1999.99, 22, "2017-08-01", true, nullptr},
    {"Juniper Tea House", "Lowmoor", 120, 2, "2024-01-03", true, "New this year."},
    {"Kestrel Cycles", "Eastby", 860, 11, "2019-10-10", true, nullptr},
    {"Larkspur Florist", "Marrow", 55.5, 1, "2023-12-24", false, nullptr},
    {"Merriam Hardware", "Harwick", 2750, 30, "2014-04-04", true, "Wants invoices by post."},
    {"Northgate Dairy", "Lowmoor", 610, 8, "2016-03-15", true, nullptr},
    {"Orchard Lane Cafe", "Eastby", 300, 4, "2021-06-30", true, nullptr},
    {"Pemberton Glass", "Marrow", 1420, 16, "2018-02-28", true, nullptr},
    {"Quill & Ink", "Harwick", 75, 1, "2022-11-11", false, "Asked to be called before delivery."},
    {"Redfern Textiles", "Eastby", 2210.4, 25, "2013-09-17", true, nullptr},
    {"Saltmarsh Fisheries", "Lowmoor", 980, 12, "2017-05-22", true, nullptr},
    {"Thornbury Clocks", "Marrow", 3300, 35, "2011-12-01", true, "Oldest account."},
    {"Umber Pottery", "Harwick", 140, 2, "2024-03-08", true, nullptr},
    {"Vantage Electric", "Eastby", 4020, 44, "2015-07-07", true, nullptr},
    {"Willowby Inn", "Lowmoor", 510, 7, "2020-04-18", false, nullptr},
    {"Yardley Seeds", "Marrow", 265, 3, "2023-08-29", true, nullptr},
};

struct TUser {
    const char* name;
    const char* password;
    const char* full;
};

// The names fill the primary key, so a duplicate here would make its insert fail and undo the
// whole build.
const TUser Users[] = {
    {"ADMIN", "SECRET", "Administrator"},
    {"GUEST", "GUEST", "Guest account"},
    {"CLERK", "LEDGER", "Accounts clerk"},
};

// A 48 x 48 picture: a colour field with a disc or a square in another.
std::vector<std::uint8_t> Picture(std::uint32_t back, std::uint32_t front, bool disc) {
    TSurface s(48, 48, back);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            int dx = x - 24, dy = y - 24;
            // The disc has radius 16 around (24, 24): at y = 24 it covers x from 8 to 40, since 16
            // * 16 still counts as inside. The square covers 10 to 37 both ways, 28 pixels wide
            // with a margin of 10 on each side.
            bool inside = disc ? dx * dx + dy * dy <= 16 * 16 : (x >= 10 && x < 38 && y >= 10 && y < 38);
            if (inside) s.At(x, y) = front;
        }
    return EncodePng(s);
}

}  // namespace

void MakeExampleDatabase(const std::string& path) {
    std::error_code ignored;
    // A missing file is no error, and a failed removal is not reported here. Should an old example
    // database survive it, the first CREATE TABLE fails because the table exists.
    std::filesystem::remove(path, ignored);
    auto db = CreateSqliteDatabase(path);
    db->StartTransaction();
    try {
        db->Execute("CREATE TABLE customers (ID INTEGER PRIMARY KEY, NAME VARCHAR(30) NOT NULL, CITY VARCHAR(20), "
                    "CREDIT REAL, ORDERS INTEGER, SINCE DATE, ACTIVE BOOLEAN, NOTES MEMO)");
        db->Execute("CREATE INDEX customers_name ON customers (NAME)");
        db->Execute("CREATE INDEX customers_city ON customers (CITY, NAME)");
        // An index on an expression: SQLite considers it only for queries that use lower(NAME)
        // themselves, as a search ignoring case may.
        db->Execute("CREATE INDEX customers_lower ON customers (lower(NAME))");
        // The values follow the column list of the INSERT. The active flag is stored as 1 or 0,
        // and a nullptr note becomes an empty TFieldValue, that is NULL, as for Blue Finch Bakery;
        // building text from the null pointer would be undefined.
        for (const TCustomer& c : Customers)
            db->Execute("INSERT INTO customers (NAME, CITY, CREDIT, ORDERS, SINCE, ACTIVE, NOTES) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {c.name, c.city, c.credit, std::int64_t(c.orders), c.since, std::int64_t(c.active),
                         c.notes ? TFieldValue(c.notes) : TFieldValue()});

        db->Execute("CREATE TABLE pictures (ID INTEGER PRIMARY KEY, TITLE VARCHAR(30), PICTURE GRAPHIC)");
        // Colours are TColor values: 0x00BBGGRR.
        const std::tuple<const char*, std::uint32_t, std::uint32_t, bool> pictures[] = {
            {"Red disc", 0xFFFFFF, 0x0000C0, true},
            {"Green square", 0xF0F0F0, 0x00A000, false},
            {"Blue disc", 0x402000, 0xFF8040, true},
            {"Yellow square", 0x000000, 0x00E0E0, false},
        };
        // The second colour is the shape's. For the blue disc 0xFF8040 means blue FF, green 80 and
        // red 40.
        for (const auto& [title, back, front, disc] : pictures) {
            auto png = Picture(back, front, disc);
            db->Execute("INSERT INTO pictures (TITLE, PICTURE) VALUES (?, ?)", {title, TBytes(png.begin(), png.end())});
        }

        db->Execute("CREATE TABLE users (USERNAME VARCHAR(20) PRIMARY KEY, PASSWORD VARCHAR(20), "
                    "FULLNAME VARCHAR(40))");
        // This INSERT names no columns, so the values must stay in the order of the CREATE TABLE
        // above.
        for (const TUser& u : Users)
            db->Execute("INSERT INTO users VALUES (?, ?, ?)", {u.name, u.password, u.full});
        db->Commit();
    } catch (...) {
        // Undoes the tables and rows, then passes the error to the caller. A file that was at the
        // path before is not brought back.
        db->Rollback();
        throw;
    }
}

}  // namespace tamarin
