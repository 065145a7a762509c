    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
G    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
D    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
I    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
4    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
#    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
q    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
_    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
N    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
>    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
G    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
N    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
0    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
[    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
]    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
G    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
D    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
I    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
I    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
q    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
A    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
B    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
!    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
?    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
E    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
G    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
N    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
0    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
<    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
+    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
[    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
]    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
M    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
I    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
*    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
*    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
*    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
*    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
U    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
P    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
0    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
L    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
V    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
M    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
I    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
8    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
_    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
*    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
_    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
_    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
A    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
U    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
N    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
|    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
{    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
q    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
C    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
/    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
q    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
K    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
O    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
y    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
\    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
F    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
&    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
.    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
W    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
v    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
b    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
k    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
P    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
x    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
c    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
P    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
q    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
T    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
R    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
g    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
:    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
S    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
z    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
(    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
d    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
=    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
,    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
w    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
f    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
i    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
l    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
p    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
o    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
h    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
s    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
a    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
m    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
"    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
)    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
e    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
t    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
u    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
r    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
n    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
     // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
0    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
;    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
}    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");

    // The document keeps every line it read; what it writes reads back to the
    // same file.
    const std::string written = settings::TRegDocument::Parse(text, nullptr).Serialize();
    fuzz::Require(settings::TRegDocument::Parse(written, nullptr).Serialize() == written,
                  "the written file reads back to the same file");
