// Competitions kept in the local SQLite store and, when VTX_TEST_PG names one (the test runs
// beside a private server then), on a real PostgreSQL server: the same statements on both,
// claims that one board holds, results kept once whatever is sent twice, the club's boards
// told of each, the standings as CSV, and the command that prints them.

#include "store/CompetitionStore.h"

#include "store/ClubAddress.h"
#include "store/ClubDatabase.h"
#include "store/CompetitionService.h"
#include "store/CompetitionTable.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

TCompetitionRecord League(const QString& name)
{
    TCompetitionRecord record;
    record.Id = NewMatchKey();
    record.Name = name;
    record.Shape = {TCompetitionKind::League, 3, false, 0, 0};
    record.Players = {QStringLiteral("Anna"), QStringLiteral("=Ben, Jr."), QStringLiteral("Cleo")};
    record.Game = QStringLiteral("Standard 501");
    return record;
}

TStoredResult Played(const TCompetitionRecord& record, int32_t fixture, int32_t homeLegs,
                     int32_t awayLegs, const QString& key = NewMatchKey())
{
    const TCompetitionFixture played =
        CCompetition(record.Shape).Fixtures()[static_cast<size_t>(fixture)];
    return {key,
            record.Id,
            {fixture, played.Home, played.Away, homeLegs, awayLegs},
            {},
            {},
            {},
            {300, 9, 1, 100 + fixture},
            {150, 9, 0, 0}};
}

} // namespace

class TestCompetitionStore final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ClaimsResultsAndStandingsAreKeptOnce();
    void TheClubsBoardsHearOfEachResult();
    void TwoBoardsShareOneCompetitionAndResultsWaitForTheServer();
    void TheConnectionStringNeverHoldsAPassword();
    void TheStandingsCommandPrintsCsvOrSaysWhy();

private:
    QSqlDatabase Open(const QString& name);
    QTemporaryDir m_Folder;
    bool m_Club = false;
};

QSqlDatabase TestCompetitionStore::Open(const QString& name)
{
    if (m_Club) {
        QString problem;
        [&] {
            QVERIFY2(OpenClubDatabase(qEnvironmentVariable("VTX_TEST_PG"), name, problem),
                     qPrintable(problem));
        }();
        return QSqlDatabase::database(name, false);
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(m_Folder.filePath(QStringLiteral("vantorix/competitions.sqlite")));
    [&] { QVERIFY(database.open()); }();
    return database;
}

void TestCompetitionStore::init()
{
    m_Club = qEnvironmentVariableIsSet("VTX_TEST_PG");
    QVERIFY(QDir(m_Folder.path()).mkpath(QStringLiteral("vantorix")));
    if (m_Club) {
        QSqlQuery clear(Open(QStringLiteral("clear")));
        clear.exec(QStringLiteral("DROP TABLE IF EXISTS competitions, competition_results,"
                                  " competition_claims"));
        QSqlDatabase::database(QStringLiteral("clear"), false).close();
    } else {
        QFile::remove(m_Folder.filePath(QStringLiteral("vantorix/competitions.sqlite")));
    }
}

void TestCompetitionStore::cleanup()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

void TestCompetitionStore::ClaimsResultsAndStandingsAreKeptOnce()
{
    CCompetitionStore first(Open(QStringLiteral("board1")));
    CCompetitionStore second(Open(QStringLiteral("board2")));
    QVERIFY2(first.Prepare(), qPrintable(first.Problem()));
    QVERIFY2(second.Prepare(), qPrintable(second.Problem())); // the tables are there: nothing
    const TCompetitionRecord record = League(QStringLiteral("Friday"));
    QVERIFY2(first.Create(record), qPrintable(first.Problem()));
    QVERIFY(!second.Create(League(QStringLiteral("Friday"))));
    QVERIFY(second.Problem().contains(QStringLiteral("Friday")));
    const std::optional<TCompetitionRecord> read = second.ByName(QStringLiteral("Friday"));
    QVERIFY(read);
    QCOMPARE(read->Players, record.Players);
    QCOMPARE(read->Id, record.Id);
    // One board takes a fixture; the other is told whose it is and cannot free it.
    QCOMPARE(first.Claim(record.Id, 0, QStringLiteral("Board 1"), QStringLiteral("k1"))->Board,
             QStringLiteral("Board 1"));
    QCOMPARE(second.Claim(record.Id, 0, QStringLiteral("Board 2"), QStringLiteral("k2"))->Board,
             QStringLiteral("Board 1"));
    QVERIFY(second.Release(record.Id, 0, QStringLiteral("Board 2")));
    QCOMPARE(second.Claims(record.Id).size(), size_t{1});
    // Board 1 has gone away with it: Board 2 takes it over.
    QCOMPARE(
        second.Claim(record.Id, 0, QStringLiteral("Board 2"), QStringLiteral("k2"), true)->Board,
        QStringLiteral("Board 2"));
    QCOMPARE(first.Claim(record.Id, 0, QStringLiteral("Board 1"), QStringLiteral("k1"))->Board,
             QStringLiteral("Board 2"));
    // The result, sent twice (the answer lost the first time), is kept once; the fixture stays
    // taken, so no board plays it again by chance.
    const TStoredResult result = Played(record, 0, 3, 1, QStringLiteral("k2"));
    QVERIFY2(first.AddResult(result), qPrintable(first.Problem()));
    QVERIFY(second.AddResult(result));
    QCOMPARE(first.Claim(record.Id, 0, QStringLiteral("Board 1"), QStringLiteral("k3"))->MatchKey,
             QStringLiteral("k2"));
    // Before any result all are level, but a playoff waits for the table's last result.
    for (const TStandingRow& row : StandingRows(record, {})) {
        QVERIFY(row.Standing.Rank == 1 && !row.Standing.PlayoffNeeded);
    }
    QVERIFY(first.AddResult(Played(record, 1, 3, 2)));
    QVERIFY(first.AddResult(Played(record, 2, 0, 3)));
    const std::vector<TStoredResult> results = second.Results(record.Id);
    QCOMPARE(results.size(), size_t{3});
    QCOMPARE(results[0].Home, (TSideFigures{300, 9, 1, 100}));
    const QString csv = StandingsCsv(StandingRows(*read, results));
    QCOMPARE(csv.count(QStringLiteral("\r\n")), 4);
    QVERIFY(csv.startsWith(QStringLiteral("Group,Rank,Player,Played,Won,Drawn,Lost,LegsFor,"
                                          "LegsAgainst,LegDifference,Points,Average,180s,"
                                          "HighestCheckout,PlayoffNeeded\r\n")));
    QVERIFY2(csv.contains(QStringLiteral(",\"'=Ben, Jr.\",")), qPrintable(csv));
    // Results wait in the local store until the club's server takes them.
    if (!m_Club) {
        QVERIFY(first.AddResult(result, CCompetitionStore::TTable::Waiting));
        QVERIFY(first.AddResult(result, CCompetitionStore::TTable::Waiting));
        QCOMPARE(first.Waiting().size(), size_t{1});
        QVERIFY(first.RemoveWaiting(result.MatchKey));
        QVERIFY(first.Waiting().empty());
    }
}

void TestCompetitionStore::TheClubsBoardsHearOfEachResult()
{
    if (!m_Club) {
        QSKIP("needs the club's server (VTX_TEST_PG)");
    }
    CCompetitionStore board1(Open(QStringLiteral("board1")));
    QSqlDatabase listening = Open(QStringLiteral("board2"));
    QVERIFY(board1.Prepare());
    QVERIFY(listening.driver()->subscribeToNotification(CCompetitionStore::Channel()));
    QSignalSpy heard(listening.driver(), &QSqlDriver::notification);
    const TCompetitionRecord record = League(QStringLiteral("Heard"));
    QVERIFY(board1.Create(record));
    QVERIFY(board1.AddResult(Played(record, 0, 3, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 2, 5000);
    QCOMPARE(heard.back()[0].toString(), CCompetitionStore::Channel());
}

void TestCompetitionStore::TwoBoardsShareOneCompetitionAndResultsWaitForTheServer()
{
    // Each board has its own local store; with a club's server they share its competitions.
    const QString club = m_Club ? qEnvironmentVariable("VTX_TEST_PG") : QString();
    TCompetitionService board1(m_Folder.filePath(QStringLiteral("board1.sqlite")));
    TCompetitionService board2(m_Folder.filePath(QStringLiteral("board2.sqlite")));
    board1.Start(club, QStringLiteral("Board 1"));
    board2.Start(club, QStringLiteral("Board 2"));
    const TCompetitionRecord record = League(QStringLiteral("Tuesday"));
    QString created = QStringLiteral("not yet");
    board1.Create(record, [&](const QString& problem) { created = problem; });
    QTRY_COMPARE(created, QString());
    QTRY_VERIFY(board1.Known().Find(record.Id) != nullptr);
    TFixtureClaim held;
    board1.Claim(record.Id, 0, QStringLiteral("k1"), false,
                 [&](const TFixtureClaim& claim, const QString&) { held = claim; });
    QTRY_COMPARE(held.Board, QStringLiteral("Board 1"));
    if (!m_Club) {
        QString problem;
        QVERIFY(board1.Report(Played(record, 0, 3, 0, QStringLiteral("k1")), problem));
        QTRY_COMPARE(board1.Known().Results.at(record.Id).size(), size_t{1});
        QVERIFY(board2.Known().Competitions.empty()); // another PC's store
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(board2.Known().Find(record.Id) != nullptr, 2000);
    board2.Claim(record.Id, 0, QStringLiteral("k2"), false,
                 [&](const TFixtureClaim& claim, const QString&) { held = claim; });
    QTRY_VERIFY(held.MatchKey == QStringLiteral("k1"));
    QCOMPARE(held.Board, QStringLiteral("Board 1")); // "playing on Board 1"
    QTRY_COMPARE(board2.Known().Playing(record.Id).at(0), QStringLiteral("Board 1"));
    // A result shows on the other board within 2 s.
    QString problem;
    QVERIFY(board1.Report(Played(record, 0, 3, 0, QStringLiteral("k1")), problem));
    QTRY_VERIFY_WITH_TIMEOUT(board2.Known().Results.at(record.Id).size() == 1, 2000);
    QVERIFY(board2.Known().Playing(record.Id).empty()); // played, no longer playing
    // The server away: the result waits on the board, is said, and goes once it is back.
    QVERIFY(QProcess::execute(qEnvironmentVariable("VTX_TEST_PG_CTL"), {QStringLiteral("stop")}) ==
            0);
    QVERIFY(board1.Report(Played(record, 1, 1, 3, QStringLiteral("k2")), problem));
    QTRY_VERIFY_WITH_TIMEOUT(!board1.Known().Connected && board1.Known().Waiting == 1, 10000);
    QVERIFY(QProcess::execute(qEnvironmentVariable("VTX_TEST_PG_CTL"), {QStringLiteral("start")}) ==
            0);
    QTRY_VERIFY_WITH_TIMEOUT(board1.Known().Connected && board1.Known().Waiting == 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(board2.Known().Results.at(record.Id).size() == 2, 10000);
    QCOMPARE(board2.Known().Results.at(record.Id)[1].MatchKey, QStringLiteral("k2"));
}

void TestCompetitionStore::TheConnectionStringNeverHoldsAPassword()
{
    struct TCase
    {
        const char* Text;
        const char* Options; // empty: refused
    };
    for (const TCase& test : std::vector<TCase>{
             {"host=club.local dbname=darts user=board",
              "host=club.local dbname=darts user=board connect_timeout=3"},
             {"host = club.local  connect_timeout=9", "host=club.local connect_timeout=9"},
             {"postgresql://board@club.local:5433/darts?sslmode=require",
              "host=club.local port=5433 user=board dbname=darts sslmode=require "
              "connect_timeout=3"},
             {"dbname='my darts'", "dbname='my darts' connect_timeout=3"},
             {"host=club password=secret", ""},
             {"postgresql://board:secret@club/darts", ""},
             {"club.local", ""},
             {"", ""},
         }) {
        QString problem;
        const QString defaults = QStringLiteral(" keepalives_idle=5 keepalives_interval=2"
                                                " keepalives_count=2 tcp_user_timeout=6000");
        QCOMPARE(ClubConnectOptions(QString::fromUtf8(test.Text), problem),
                 *test.Options != 0 ? QString::fromUtf8(test.Options) + defaults : QString());
        QCOMPARE(problem.isEmpty(), *test.Options != 0);
    }
}

void TestCompetitionStore::TheStandingsCommandPrintsCsvOrSaysWhy()
{
    {
        CCompetitionStore store(Open(QStringLiteral("board1")));
        QVERIFY(store.Prepare());
        const TCompetitionRecord record = League(QStringLiteral("Friday night"));
        QVERIFY(store.Create(record));
        QVERIFY(store.AddResult(Played(record, 0, 3, 1)));
    }
    cleanup();
    const auto run = [&](const QStringList& arguments, int status) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Folder.path());
        environment.remove(QStringLiteral("DISPLAY")); // no window may be needed
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(m_Folder.path());
        // The club's server first: a --club given after it (an unreachable one) counts.
        QStringList all;
        if (m_Club) {
            all << QStringLiteral("--club") << qEnvironmentVariable("VTX_TEST_PG");
        }
        all << arguments;
        program.start(QStringLiteral(VTX_PROGRAM), all);
        [&] {
            QVERIFY(program.waitForFinished(30000));
            QCOMPARE(program.exitCode(), status);
        }();
        return std::pair{QString::fromUtf8(program.readAllStandardOutput()),
                         QString::fromUtf8(program.readAllStandardError())};
    };
    const auto [csv, nothing] =
        run({QStringLiteral("--standings"), QStringLiteral("Friday night")}, 0);
    // Fixture 0's home player won 3-1 with 300 in 9 darts, a 180 and a 100 checkout.
    const int32_t winner = CCompetition(League({}).Shape).Fixtures()[0].Home;
    const QString line =
        QStringLiteral(",1,%1,1,1,0,0,3,1,2,2,100.00,1,100,no\r\n")
            .arg(winner == 1 ? QStringLiteral("\"'=Ben, Jr.\"") : League({}).Players[winner]);
    QVERIFY2(csv.contains(line), qPrintable(csv));
    const auto [none, unknown] =
        run({QStringLiteral("--standings"), QStringLiteral("Saturday")}, 2);
    QVERIFY(none.isEmpty());
    QVERIFY2(unknown.contains(QStringLiteral("\"Saturday\"")), qPrintable(unknown));
    const auto [away, unreachable] =
        run({QStringLiteral("--standings"), QStringLiteral("Friday"), QStringLiteral("--club"),
             QStringLiteral("host=127.0.0.1 port=1 dbname=x")},
            3);
    QVERIFY2(unreachable.contains(QStringLiteral("club")), qPrintable(unreachable));
}

QTEST_GUILESS_MAIN(TestCompetitionStore)
#include "CompetitionStoreTest.moc"
