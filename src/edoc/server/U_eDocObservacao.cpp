/*
 * Edits one text and writes it to every row of a selection of fiscal documents. The opener sets
 * the kind, the situation and the sources before showing the window, because FormShow reads the
 * situation and saving reads the rest. On saving, the kind picks the selection and one of four
 * methods that supply the table's UPDATE, its key column and the question; a single writer then
 * runs them in a transaction. The database, manager, data source and selection are kept as plain
 * pointers that are not owned, so they must outlive the editor.
 */
#include "edoc/server/U_eDocObservacao.h"

#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kObservacao{
    .name = "F_eDocObservacao",
    .caption = "Observações",
    .controls = {
        {.kind = Kind::Label, .row = 0, .caption = "Observações"},
        {.name = "DBMemo1", .kind = Kind::Memo, .row = 1, .maxLength = 2000},
    },
};
// clang-format on

}  // namespace

TF_eDocObservacao::TF_eDocObservacao(QWidget* parent) : TF_DetailGrid5(parent)
{
    // DBMemo1 has no initial value in the class, so no code may touch it before Build has
    // connected it to the declared control.
    forms::FormBuilder(kObservacao).Build(*this, {ZELVA_MEMBER(DBMemo1)});
    setObjectName(QStringLiteral("TF_eDocObservacao"));
    resize(520, 320);
    mostraBotao(B_Novo, false);
}

// The memo reads a field named OBSERVACOES whatever the document kind, so the opener's data source
// must offer its text under that name even though the columns written differ by kind.
void TF_eDocObservacao::prc_set_dsObservacoes(TDataSource& p_dataSource)
{
    _dataSource = &p_dataSource;
    DBMemo1->SetDataSource(&p_dataSource);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
}

void TF_eDocObservacao::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Just an exact "C" locks the text; a situation that was never set leaves it editable.
    DBMemo1->SetReadOnly(_situacao == u"C");
    DBMemo1->moveCursor(QTextCursor::End);
}

// An exception from the save, such as a missing selection, skips close and leaves the window open
// with its text.
void TF_eDocObservacao::B_GravaClick()
{
    gravaObservacoes();
    close();
}

void TF_eDocObservacao::gravaObservacoes()
{
    // Manifests are handled before the manager is checked, because their selection comes from its
    // own setter and needs no _telaEdoc.
    if (_tipoObservacao == u"mdf") {
        if (!_manifestos)
            throw Exception(QStringLiteral("O editor de observações foi aberto sem os MDFe selecionados."));
        gravarObservacaoMDFe(*_manifestos);
        return;
    }
    if (!_telaEdoc)
        throw Exception(QStringLiteral("O editor de observações foi aberto sem o seu gerenciador."));
    // "ne" and "ns" take their rows from the same selecionarNFe but write to different tables, so
    // the kind must agree with what the manager lists. A kind that matches no branch writes
    // nothing.
    if (_tipoObservacao == u"ne")
        gravarObservacaoEntrada(_telaEdoc->selecionarNFe());
    else if (_tipoObservacao == u"ct")
        gravarObservacaoCTe(_telaEdoc->selecionarCTe());
    else if (_tipoObservacao == u"ns")
        gravarObservacaoSaida(_telaEdoc->selecionarNFe());
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery& Q_Notas)
{
    gravar(
        Q_Notas,
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID;"),
        QStringLiteral("ID_NOTA_FISCAL"),
        QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                       "selecionadas.\rCofirma a operação?"));
}

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery& Q_Notas)
{
    gravar(Q_Notas,
           QStringLiteral(
               "UPDATE ZELVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID;"),
           QStringLiteral("ID_NOTA_FISCAL"),
           QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                          "selecionadas.\rCofirma a operação?"));
}

// The key column changes with the table: campoId names the selection's field whose value fills
// :ID, so it must fit the WHERE of the same call.
void TF_eDocObservacao::gravarObservacaoCTe(TQuery& Q_Notas)
{
    gravar(Q_Notas, QStringLiteral("UPDATE ZELVA_FIS.CTE SET OBSERVACOES_GERAIS = :OBSERVACOES WHERE ID_CTE = :ID;"),
           QStringLiteral("ID_CTE"),
           QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s "
                          "selecionadas.\rCofirma a operação?"));
}

void TF_eDocObservacao::gravarObservacaoMDFe(TQuery& Q_Notas)
{
    gravar(Q_Notas,
           QStringLiteral("UPDATE ZELVA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES WHERE ID_MDFE = :ID;"),
           QStringLiteral("ID_MDFE"),
           QStringLiteral("Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s "
                          "selecionadas.\rCofirma a operação?"));
}

// Each update text must carry the parameters :OBSERVACOES and :ID, which are bound by name below.
// With no rows the loop does nothing; with one row no question is asked.
void TF_eDocObservacao::gravar(TQuery& Q_Notas, const QString& update, const QString& campoId, const QString& pergunta)
{
    // Going to the last row makes the query fetch them all, so that RecordCount is the full number
    // and not just the rows read so far.
    Q_Notas.Last();
    const int linhas = Q_Notas.RecordCount();
    Q_Notas.First();
    // MB_DEFBUTTON2 puts the focus on No, so a hasty Enter does not overwrite several documents.
    if (linhas > 1
        && MessageBox(pergunta, QStringLiteral("Atenção"), MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) != mrYes)
        return;
    TDatabase& base = _database ? *_database : BaseDeDados();
    const QString texto = DBMemo1->toPlainText();
    try {
        // A transaction already open on this database is joined, not nested, so the commit or
        // rollback below also settles the work done in it earlier.
        if (!base.InTransaction())
            base.StartTransaction();
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            TQuery q(base);
            // The update brings its own semicolon and becomes the single statement of a BEGIN ...
            // END; block.
            q.SQL.Add(QStringLiteral("BEGIN"));
            q.SQL.Add(QStringLiteral("  ") + update);
            q.SQL.Add(QStringLiteral("END;"));
            q.ParamByName(QStringLiteral("OBSERVACOES")).SetAsString(texto);
            q.ParamByName(QStringLiteral("ID")).SetAsFloat(Q_Notas.FieldByName(campoId).AsFloat());
            q.ExecSQL();
        }
        // Committing after the loop makes the save all or nothing: if the third of five updates
        // fails, the first two are undone as well.
        base.Commit();
    } catch (const EAbort&) {
        if (base.InTransaction())
            base.Rollback();
        throw;
    } catch (const std::exception& e) {
        // The check matters because StartTransaction itself may be what failed, leaving nothing to
        // roll back. Unlike EAbort, this error is shown here and goes no further.
        if (base.InTransaction())
            base.Rollback();
        MessageBox(QStringLiteral("Problemas ao gravar Observações!\r") + QString::fromUtf8(e.what()), windowTitle(),
                   MB_ICONERROR);
    }
}

}  // namespace zelva::edoc

// Opened by the managers on their selection; alone it shows an empty text.
ZELVA_SCREEN(TF_eDocObservacao,
             {.caption = "Observações",
              .openedBy = "o botão \"Observações\" dos gerenciadores de documentos fiscais (TF_eDoc, TF_eDoc_Nativo)"},
             [] { return std::make_unique<zelva::edoc::TF_eDocObservacao>(); })
