// The rules behind the panes and commands: patterns, listing order, records,
// names and their case.
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/shift_jis.h"
#include "test_files.h"
#include "ui/conversion_names.h"
#include "ui/directory_list.h"
#include "ui/file_names.h"

using namespace zeb;

// Checks the helper functions behind the file panes: wildcard matching, directory listing,
// directory records, derived file names, and names that differ in case or encoding. Where a rule
// is a plain mapping of strings, a _data method feeds its rows to the method of the same name. The
// listing and lookup tests build a directory instead, in a TempDir or a MemoryFileSystem, and
// compare results in order. There ListDirectory makes the entries, FillDirectoryList puts them
// into the widget, and SelectedEntry turns the current row back into a kind and a name.
class PaneRulesTest : public QObject {
  Q_OBJECT

  PosixFileSystem disk;

 private slots:
  void patterns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("kind's files") << "abc.zol" << "*.zol" << true;
    QTest::newRow("any case") << "ABC.Zol" << "*.zol" << true;
    // The pattern has to reach the end of the name; here an "x" is left over.
    QTest::newRow("longer extension") << "abc.zolx" << "*.zol" << false;
    QTest::newRow("other kind") << "abc.nuk" << "*.zol" << false;
    // README has no dot, so "*.*" cannot be taken literally: it stands for every name.
    QTest::newRow("everything") << "README" << "*.*" << true;
    // The star has to take "a.b"; stopping at the first dot would leave ".b.txt" to compare with
    // ".txt".
    QTest::newRow("two stars backtrack") << "a.b.txt" << "*.txt" << true;
    QTest::newRow("question mark") << "a1.doc" << "a?.doc" << true;
    QTest::newRow("question mark needs a byte") << "a.doc" << "a?.doc" << false;
  }
  void patterns() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(MatchesPattern(name.toStdString(), pattern.toStdString()), matches);
  }

  void listingOrderAndKinds() {
    test::TempDir dir;
    // A.zol and a.ZOL must be two files, so the temporary directory needs a file system that tells
    // case apart. The text file fails the pattern, and the name with a leading dot is left out
    // although its ending fits.
    for (const char* name : {"b.zol", "A.zol", "a.ZOL", "c.txt", ".hidden.zol"})
      test::WriteText(dir.File(name), "x");
    // Directories are listed whatever the pattern says; d.zol fits it and must still come out as a
    // directory.
    for (const char* name : {"Zeta", "alpha", ".git", "d.zol"})
      std::filesystem::create_directory(dir.File(name));
    // A link is listed as what it points to, so link.zol stands among the files and linkdir among
    // the directories. The broken link is neither and does not appear.
    std::filesystem::create_symlink(dir.File("b.zol"), dir.File("link.zol"));
    std::filesystem::create_symlink(dir.File("alpha"), dir.File("linkdir"));
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("broken.zol"));

    QListWidget list;
    FillDirectoryList(list, ListDirectory(disk, dir.path(), "*.zol"));
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
    // Files come first, then directories, then the two drives. Case is ignored within a group,
    // which puts [alpha] before [Zeta]; between A.zol and a.ZOL the capital goes first.
    QCOMPARE(texts, QStringList({"A.zol", "a.ZOL", "b.zol", "link.zol", "[..]", "[alpha]", "[d.zol]",
                                 "[linkdir]", "[Zeta]", "[-/-]", "[-~-]"}));
    QCOMPARE(list.selectedItems().size(), 0);
    QCOMPARE(SelectedEntry(list).kind, DirSelection::kNothing);

    // Four files fill rows 0 to 3, so row 4 is "[..]"; the name comes back without its brackets.
    list.setCurrentRow(4);
    QCOMPARE(SelectedEntry(list).kind, DirSelection::kDirectory);
    QCOMPARE(SelectedEntry(list).name, std::string(".."));
    // Row 9 is "[-/-]". Its name is empty because the root is recorded as an empty string.
    list.setCurrentRow(9);
    QCOMPARE(SelectedEntry(list).kind, DirSelection::kDrive);
    QCOMPARE(SelectedEntry(list).name, std::string());
    list.setCurrentRow(0);
    QCOMPARE(SelectedEntry(list).kind, DirSelection::kFile);
    QCOMPARE(SelectedEntry(list).name, std::string("A.zol"));
  }

  // The root lists no parent; a directory that cannot be read still offers
  // the way out.
  void rootAndUnreadableDirectories() {
    const auto root = ListDirectory(disk, "", "*.*");
    QVERIFY(std::none_of(root.begin(), root.end(), [](const DirEntry& e) { return e.name == ".."; }));
    const auto gone = ListDirectory(disk, "/nonexistent-zebconv-dir", "*.*");
    // What remains is the parent and the two drives.
    QCOMPARE(gone.size(), size_t{3});
    QCOMPARE(gone[0].name, std::string(".."));
    QCOMPARE(gone[1].kind, DirEntryKind::kDrive);
  }

  // The panes see the disk only through the file system they are handed.
  void listsAndFindsThroughTheFileSystemItIsHanded() {
    MemoryFileSystem memory;
    memory.AddDirectory("/w");
    memory.AddDirectory("/w/sub");
    // The file in /w/sub must not show up in the listing of /w, which goes one level deep.
    for (const char* name : {"/w/B.ZOL", "/w/a.nuk", "/w/.hidden.zol", "/w/sub/c.zol"}) memory.SetContents(name, {});
    QStringList texts;
    for (const DirEntry& entry : ListDirectory(memory, "/w", "*.zol")) texts << EntryText(entry);
    QCOMPARE(texts, QStringList({"B.ZOL", "[..]", "[sub]", "[-/-]", "[-~-]"}));
    QCOMPARE(FindFileIgnoringCase(memory, "/w", "b.zol").value_or(""), std::string("/w/B.ZOL"));
    QCOMPARE(PathIgnoringCase(memory, "/w", "new.txt"), std::string("/w/new.txt"));
  }

  void records_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");
    QTest::newRow("parent") << "/home/user/.." << "/home";
    // Going up from the root stays at the root.
    QTest::newRow("root's parent") << "/.." << "";
    QTest::newRow("root") << "/" << "";
    QTest::newRow("empty is the root") << "" << "";
    QTest::newRow("trailing slash") << "/srv/Puzzles/" << "/srv/Puzzles";
    QTest::newRow("dot") << "/srv/./x" << "/srv/x";
  }
  void records() {
    QFETCH(QString, path);
    QFETCH(QString, record);
    QCOMPARE(QString::fromStdString(NormalizeDirectoryRecord(path.toStdString())), record);
  }

  void derivedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("textName");        // from a collection's name
    QTest::addColumn<QString>("collectionName");  // from a text file's name
    QTest::addColumn<QString>("importedName");    // from a text read in a public format
    QTest::newRow("plain") << "abc.zol" << ".zol" << "abc.txt" << "abc.zol" << "abc.zol";
    // The new extension overwrites four characters from the last dot on and keeps the rest:
    // ".zolx" turns into ".txt" plus "x". An imported name drops the old extension whole.
    QTest::newRow("longer extension") << "abc.zolx" << ".zol" << "abc.txtx" << "abc.zolx" << "abc.zol";
    // ".c" is shorter than four characters, so nothing of it is left over.
    QTest::newRow("short extension") << "a.c" << ".nuk" << "a.txt" << "a.nuk" << "a.nuk";
    QTest::newRow("four letters") << "notes.text" << ".nuk" << "notes.txtt" << "notes.nukt" << "notes.nuk";
    QTest::newRow("no dot") << "readme" << ".nuk" << "readme.txt" << "readme.nuk" << "readme.nuk";
    // Several dots: the last one begins the extension, so the text file of
    // a collection never ends in the collection's extension.
    QTest::newRow("several dots") << "puzzles.2024.zol" << ".zol" << "puzzles.2024.txt"
                                  << "puzzles.2024.zol" << "puzzles.2024.zol";
    // ".ope" is overwritten and "nsudoku" stays, except in the imported name.
    QTest::newRow("a long extension") << "gs6-medium.opensudoku" << ".zol" << "gs6-medium.txtnsudoku"
                                      << "gs6-medium.zolnsudoku" << "gs6-medium.zol";
    // The two overwriting rules take the leading dot as the start of an extension; the import rule
    // takes ".hidden" as the whole stem and appends to it.
    QTest::newRow("a leading dot") << ".hidden" << ".nuk" << ".txtden" << ".nukden" << ".hidden.nuk";
  }
  void derivedNames() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, textName);
    QFETCH(QString, collectionName);
    QCOMPARE(QString::fromStdString(TextNameFor(name.toStdString())), textName);
    QCOMPARE(QString::fromStdString(CollectionNameFor(name.toStdString(), extension.toStdString())),
             collectionName);
    QFETCH(QString, importedName);
    QCOMPARE(QString::fromStdString(ImportedCollectionNameFor(name.toStdString(), extension.toStdString())),
             importedName);
  }

  void completionAndExtension() {
    QCOMPARE(ExtensionOfPattern("*.ZOL"), std::string(".zol"));
    QCOMPARE(ExtensionOfPattern("*.nuk"), std::string(".nuk"));
    QCOMPARE(CompleteCollectionName("abc", ".zol"), std::string("abc.zol"));
    // An extension that is already there is kept, even one of another kind.
    QCOMPARE(CompleteCollectionName("abc.txt", ".zol"), std::string("abc.txt"));
    // A longer extension that begins with ".zol" counts here, although the pattern "*.zol" refuses
    // the same name.
    QVERIFY(HoldsExtension("abc.zolx", ".zol"));
    QVERIFY(!HoldsExtension("abc.txt", ".zol"));
  }

  // Only single-byte letters become small; characters of two or three bytes
  // stay whole in either encoding.
  void lowerCase() {
    QCOMPARE(LowerCaseName("ABC.ZOL"), std::string("abc.zol"));
    // バA.ZOL in UTF-8: the byte after 0x83 is not a Shift-JIS trail byte here.
    QCOMPARE(LowerCaseName("\xe3\x83\x90" "A.ZOL"), std::string("\xe3\x83\x90" "a.zol"));
    // ズ in Shift-JIS (0x83 0x5A) then "Z": the trail byte 0x5A stays, the letter after it does not.
    QCOMPARE(LowerCaseName("\x83\x5a" "Z"), std::string("\x83\x5a" "z"));
  }

  void displayAndMessageNames() {
    QCOMPARE(DisplayName("\xe5\x95\x8f\xe9\xa1\x8c.zol"), QStringLiteral("問題.zol"));  // UTF-8 on disk
    QCOMPARE(DisplayName("\x96\xe2\x91\xe8.zol"), QStringLiteral("問題.zol"));        // Shift-JIS on disk
    // Messages take Shift-JIS: a UTF-8 name is converted, and one already in Shift-JIS passes
    // unchanged.
    QCOMPARE(NameForMessage("\xe5\x95\x8f\xe9\xa1\x8c.zol"), std::string("\x96\xe2\x91\xe8.zol"));
    QCOMPARE(NameForMessage("\x96\xe2\x91\xe8.zol"), std::string("\x96\xe2\x91\xe8.zol"));
  }

  void findsNamesWithoutRegardToCase() {
    test::TempDir dir;
    test::WriteText(dir.File("ABC.ZOL"), "x");
    test::WriteText(dir.File("exact.zol"), "x");
    test::WriteText(dir.File("EXACT.ZOL"), "x");
    std::filesystem::create_directory(dir.File("DIR.ZOL"));
    QCOMPARE(FindFileIgnoringCase(disk, dir.path(), "abc.zol").value_or(""), dir.File("ABC.ZOL"));
    // EXACT.ZOL fits as well when case is ignored; the exact spelling wins.
    QCOMPARE(FindFileIgnoringCase(disk, dir.path(), "exact.zol").value_or(""), dir.File("exact.zol"));
    QVERIFY(!FindFileIgnoringCase(disk, dir.path(), "dir.zol"));  // a directory is no source
    QVERIFY(!FindFileIgnoringCase(disk, dir.path(), "none.zol"));
    // An existing file gives its own spelling to the path; with no match the name stays as asked.
    QCOMPARE(PathIgnoringCase(disk, dir.path(), "abc.zol"), dir.File("ABC.ZOL"));
    QCOMPARE(PathIgnoringCase(disk, dir.path(), "new.txt"), dir.File("new.txt"));
  }
};

QTEST_MAIN(PaneRulesTest)
#include "pane_rules_test.moc"
