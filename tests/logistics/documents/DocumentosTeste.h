/*
 * Readies a throwaway demo database and helpers for tests that fill document models, run the
 * screens and read the copies they make. Two connections reach the same database: one belongs to
 * the owner and writes the test's rows, the other is the DEMO session that SetUp opens and lista
 * reads through. A test normally inserts a model first, then its queries and parameters, each tied
 * to it by the model's id. A derived fixture that overrides SetUp or TearDown must still call
 * these, since they attach and detach the session and the shared search dialog.
 */
#pragma once

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/office/ZipArchive.h"
#include "platform/report/ReportPages.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/xml/XmlDocument.h"
#include "support/CapturaImpressora.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {

inline QByteArray fixtureLogistica(const char* nome)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/logistics/") + QLatin1String(nome));
    // EXPECT rather than ASSERT, because ASSERT returns void and can't compile in a function with
    // a result. A missing fixture therefore fails the test but still goes on with empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// A file that can't be opened gives the same empty array as an empty one, and no failure is
// recorded, so a test must check the content it expects.
inline QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of each paragraph of an office copy (Word or OpenDocument), as
// a reader of the document sees it.
inline QStringList paragrafos(const QString& copia)
{
    const QByteArray bytes = conteudo(copia);
    const ZipArchiveReader zip(bytes, QStringLiteral("A cópia"));
    // Word keeps its body in word/document.xml; an archive without that part is taken as
    // OpenDocument, whose body is content.xml.
    const QString parte = zip.Contains(QStringLiteral("word/document.xml")) ? QStringLiteral("word/document.xml")
                                                                            : QStringLiteral("content.xml");
    const xml::XmlDocument doc = xml::XmlDocument::parse(zip.Read(parte, 1 << 20));
    QStringList achados;
    // The search goes to any depth, so paragraphs inside table cells count too. OpenDocument
    // headings are text:h, not text:p, and need their own branch.
    for (const xml::XmlNode& p : doc.select(
             QStringLiteral("//w:p | //text:p | //text:h"),
             {{QStringLiteral("w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main")},
              {QStringLiteral("text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0")}}))
        achados << p.text();
    return achados;
}

// DEMO on a fresh demo database, under the application's role, with the
// desktop, the spooler and the printer replaced by recorders, the
// documents' folder a temporary one of the test, and the shared search
// dialog made.
class DocumentosDemo : public ::testing::Test {
protected:
    // The caller's script is appended after the role's statements, so it can rely on the role
    // being granted.
    explicit DocumentosDemo(const QString& script = QString())
        : tdb(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n") + script, true)
    {}

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        // A role is enabled per session, so this must run on the very connection handed to
        // database below.
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        database.SetHandle(sessao.get());
        F_PesquisaGlobal5 = &pesquisa;
    }
    void TearDown() override
    {
        // EXPECT lets the clean-up below run even when the script of answers was not met.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        // The global points at a member of this fixture and would dangle once the test object is
        // destroyed.
        F_PesquisaGlobal5 = nullptr;
        database.SetHandle(nullptr);
    }

    // A statement of the test run as the owner: its rows, not the screen's.
    void executa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {})
    {
        TQuery q(dono);
        q.SQL.SetText(sql);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).SetValue(valor);
        q.ExecSQL();
    }
    // A model in the folder of DEMO's group, with its queries (name, SQL,
    // top-level or of which master, look-up) given after.
    void modelo(int id, const char* tipo, const char* arquivo, const QByteArray& bytes, int pasta = 20)
    {
        // The description is derived from the id: model 7 is "Modelo 7". A null arquivo is stored
        // as NULL.
        executa(QStringLiteral(
                    "INSERT INTO ZELVA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, "
                    "ID_GRUPO_DOCUMENTO_PASTA, MODELO) VALUES (:ID, :DESCRICAO, :TIPO, :ARQUIVO, :PASTA, :MODELO)"),
                {{"ID", id},
                 {"DESCRICAO", QStringLiteral("Modelo %1").arg(id)},
                 {"TIPO", QString::fromLatin1(tipo)},
                 {"ARQUIVO", arquivo ? QVariant(QString::fromUtf8(arquivo)) : QVariant()},
                 {"PASTA", pasta},
                 {"MODELO", bytes}});
    }
    // A mestre of 0 is stored as NULL, which makes the query top-level; with mestre 1 the row
    // hangs under query 1.
    void consulta(int id, int modeloId, const char* nome, const QString& sql, int mestre = 0, int pesquisa = 0)
    {
        executa(
            QStringLiteral(
                "INSERT INTO ZELVA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                "NOME, COMANDO_SQL, PESQUISA, ID_QUERY_MASTER) VALUES (:ID, :MODELO, :NOME, :SQL, :PESQUISA, :MESTRE)"),
            {{"ID", id},
             {"MODELO", modeloId},
             {"NOME", QString::fromLatin1(nome)},
             {"SQL", sql},
             {"PESQUISA", pesquisa},
             {"MESTRE", mestre ? QVariant(mestre) : QVariant()}});
    }
    // The first three members have no default and must be given; the others can be left off from
    // the end.
    struct Parametro {
        const char* nome;
        const char* rotulo;
        const char* tipo;
        const char* valorDefault = nullptr;
        int tamanho = 100;
        int ordem = 1;
        int pesquisaDescricao = 0;
        int interno = 0;
        int consultaPesquisa = 0;
    };
    void parametro(int modeloId, const Parametro& p)
    {
        // A null valorDefault and a consultaPesquisa of 0 both become NULL; the other numbers are
        // stored as given, zeros included.
        executa(
            QStringLiteral(
                "INSERT INTO ZELVA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, "
                "TAMANHO, ORDEM, PESQUISA_DESCRICAO, PARAMETRO_INTERNO, ID_MODELO_DOCUMENTO_QUERY) "
                "VALUES (:MODELO, :NOME, :ROTULO, :TIPO, :VALOR, :TAMANHO, :ORDEM, :PESQUISA, :INTERNO, :CONSULTA)"),
            {{"MODELO", modeloId},
             {"NOME", QString::fromUtf8(p.nome)},
             {"ROTULO", QString::fromUtf8(p.rotulo)},
             {"TIPO", QString::fromUtf8(p.tipo)},
             {"VALOR", p.valorDefault ? QVariant(QString::fromUtf8(p.valorDefault)) : QVariant()},
             {"TAMANHO", p.tamanho},
             {"ORDEM", p.ordem},
             {"PESQUISA", p.pesquisaDescricao},
             {"INTERNO", p.interno},
             {"CONSULTA", p.consultaPesquisa ? QVariant(p.consultaPesquisa) : QVariant()}});
    }
    // The list under a key of ZELVA.CLAUSULA_IN, as text.
    QStringList lista(int chave)
    {
        // Reads through the screens' own session, so it also sees rows that session has not
        // committed.
        TQuery q(database);
        // CARACTER wins when both columns are filled. The order is that of text, so 9 and 10 come
        // back as "10", "9".
        q.SQL.SetText(
            QStringLiteral("SELECT NVL(CARACTER, TO_CHAR(NUMERO)) V FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE "
                           "ORDER BY 1"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
        QStringList valores;
        for (; !q.Eof(); q.Next())
            valores << q.Fields(0).AsString();
        return valores;
    }

    // Members are destroyed in reverse order, so the test database outlives the connections and
    // each recorder outlives the scope that refers to it. Keep that order when adding one.
    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase dono{QStringLiteral("Dono")};
    TDatabase database{QStringLiteral("Data_Base")};
    TF_PesquisaGlobal5 pesquisa;
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    RecordingFileOpener desktop;
    FileOpenerScope desktopDoTeste{desktop};
    RecordingFilePrinter spooler;
    FilePrinterScope spoolerDoTeste{spooler};
    CapturaImpressora impressora;
    ReportPrinterScope impressoraDoTeste{impressora};
    QTemporaryDir pastas;
    EnvScope pastaDocumentos{"ZELVA_DOCUMENTOS_PASTA",
                             QFile::encodeName(pastas.filePath(QStringLiteral("documentos")))};
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(10, 0, 0)};

private:
    // Exists only for its constructor, which attaches the owner's connection while the members are
    // being built. Being last, it finds dono and tdb ready, and executa works even before SetUp.
    struct Dono {
        explicit Dono(TDatabase& d, embedded::EmbeddedConnection& c) { d.SetHandle(&c); }
    } m_dono{dono, tdb.connection()};
};

// What a report or the search dialog is answered: the first row chosen.
inline ScriptedResponder::FormAction escolhePrimeiraLinha()
{
    return [](QDialog& d) {
        // The cast to a reference throws std::bad_cast if another dialog opens.
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(d);
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(0, 0));
        pesquisa.DBGrid1DblClick();
        // Passes on the result the dialog set for itself, so a choice it did not accept is not
        // reported as accepted.
        return TModalResult(pesquisa.result());
    };
}

}  // namespace zelva::test
