/*
 * Edits one row of the agent form's Q_Linha: a product line with its discount, surcharge and
 * main-line mark. The user works with CODIGO_LINHA, but the agent's lines are matched by
 * SEQUENCIAL_LINHA, so dbeCodigoExit turns the one into the other and writes both the key and the
 * description into the row. The search only supplies a code and then goes through that same
 * handler. Both refuse a line the agent already has, the search by leaving it out and the handler
 * with a message.
 */
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kLinha{
    .name = "F_Entidade2_Representante_Detalhe_Linha",
    .caption = "Detalhes Linha Entidade Representante",
    .controls =
        {{.name = "pnlDados", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
         {.name = "dbeCodigo", .parent = "pnlDados", .row = 0, .column = 1, .dataSource = "DS_Linha", .field = "CODIGO_LINHA",
          .caption = "Código", .width = 80, .lookup = "sbLinha"},
         {.name = "sbLinha", .kind = Kind::LookupButton, .parent = "pnlDados", .row = 0, .column = 1},
         {.name = "dbtLinha", .kind = Kind::Text, .parent = "pnlDados", .row = 0, .column = 1, .dataSource = "DS_Linha",
          .field = "DESCRICAO_LINHA", .width = 220, .flat = true},
         {.name = "dbeDesconto", .parent = "pnlDados", .row = 1, .column = 1, .dataSource = "DS_Linha", .field = "DESCONTO",
          .caption = "Desconto", .width = 80},
         {.kind = Kind::Label, .parent = "pnlDados", .row = 1, .column = 1, .caption = "%"},
         {.name = "dbeAcrescimo", .parent = "pnlDados", .row = 2, .column = 1, .dataSource = "DS_Linha", .field = "ACRESCIMO",
          .caption = "Acréscimo", .width = 80},
         {.kind = Kind::Label, .parent = "pnlDados", .row = 2, .column = 1, .caption = "%"},
         {.name = "chkPrincipal", .kind = Kind::CheckBox, .parent = "pnlDados", .row = 3, .column = 1, .dataSource = "DS_Linha",
          .field = "PRINCIPAL", .caption = "Principal", .values = "1;0"}},
    .handlers = {{.control = "dbeCodigo", .event = Event::Exit, .handler = "dbeCodigoExit"},
                 {.control = "sbLinha", .event = Event::Click, .handler = "sbLinhaClick"}},
};
// clang-format on

}  // namespace

// The handlers reach the row and the agent's code through this reference, so the agent form has to
// outlive the screen.
TF_Entidade2_Representante_Detalhe_Linha::TF_Entidade2_Representante_Detalhe_Linha(TF_Entidade2_Representante& representante,
                                                                                 QWidget* parent)
    : TDetalheGravacaoPropria(parent), Representante(representante)
{
    // The two "%" labels in kLinha have no name and so no member in this list; the controls and
    // handlers that do have one are matched by it. DS_Linha is the agent form's and is passed in
    // from outside.
    forms::FormBuilder(kLinha)
        .Outside("DS_Linha", representante.DS_Linha)
        .Build(*this, {ZELVA_MEMBER(pnlDados), ZELVA_MEMBER(dbeCodigo), ZELVA_MEMBER(sbLinha), ZELVA_MEMBER(dbtLinha),
                       ZELVA_MEMBER(dbeDesconto), ZELVA_MEMBER(dbeAcrescimo), ZELVA_MEMBER(chkPrincipal),
                       ZELVA_MEMBER(dbeCodigoExit), ZELVA_MEMBER(sbLinhaClick)});
    setDesignSize(QSize(480, 200));
    FirstTabField = dbeCodigo;
}

void TF_Entidade2_Representante_Detalhe_Linha::FormShow()
{
    // Put back before the base's FormShow runs, so each show finds the code as the first field.
    FirstTabField = dbeCodigo;
    TDetalheGravacaoPropria::FormShow();
}

// The row's own line is the agent's, but not under another row: it is
// found, so a change of the discount alone keeps its line.
void TF_Entidade2_Representante_Detalhe_Linha::dbeCodigoExit()
{
    TQuery& l = Representante.Q_Linha;
    const TField& codigo = l.FieldByName(QStringLiteral("CODIGO_LINHA"));
    // An empty code, or one of blanks only, is let go without a query or a message, so the user
    // can leave the field before choosing a line.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty())
        return;
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT L.DESCRICAO, L.SEQUENCIAL_LINHA FROM ZELVA_VEN.LINHA L WHERE L.CODIGO_LINHA = :CODIGO_LINHA"
                       "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.LINHA_REPRESENTANTE LR"
                       "                    WHERE LR.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA"
                       "                      AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                       "                      AND LR.SEQUENCIAL_LINHA_REPRESENTANTE <> :SEQUENCIAL_LINHA_REPRESENTANTE)"),
        {{QStringLiteral("CODIGO_LINHA"), codigo.AsFloat()},
         {QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()},
         {QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE"), l.FieldByName(QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE")).AsFloat()}});
    // An unknown code and a line already linked both give an empty result, which is why one
    // message names the two causes. Returning here also keeps at(0) and at(1) below from being
    // called on an empty vector.
    if (linha.empty()) {
        MessageDlg(QStringLiteral("Linha não cadastrada ou já vinculada ao agente!"), mtError, {mbOK});
        dbeCodigo->setFocus();
        return;
    }
    // The positions follow the SELECT: 0 is DESCRICAO, 1 is SEQUENCIAL_LINHA. A column added to
    // the query has to go after these two, or the indexes must change with it.
    l.FieldByName(QStringLiteral("DESCRICAO_LINHA")).SetValue(linha.at(0));
    // The key must change together with the code; otherwise the row would show the new line's code
    // and description while still pointing to the old line.
    l.FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).SetValue(linha.at(1));
}

void TF_Entidade2_Representante_Detalhe_Linha::sbLinhaClick()
{
    dbeCodigo->setFocus();
    // The agent's code is a number of its own row, written as one: the
    // search's text holds no outside value.
    const QString sql = QStringLiteral("SELECT L.DESCRICAO \"Descrição\", L.CODIGO_LINHA \"Código\", L.SIGLA \"Sigla\","
                                       " L.SEQUENCIAL_LINHA \"Sequencial\" FROM ZELVA_VEN.LINHA L"
                                       " WHERE L.SEQUENCIAL_LINHA NOT IN (SELECT LR.SEQUENCIAL_LINHA FROM ZELVA_VEN.LINHA_REPRESENTANTE LR"
                                       "  WHERE LR.CODIGO_REPRESENTANTE = %1)")
                            .arg(qint64(Representante.CodigoRepresentante()));
    // The 2 and 1 go with the column order of this query, where the code is the second column and
    // the description the first, so reordering the SELECT means changing them. Only CODIGO_LINHA
    // is taken from the choice; the "Sequencial" column is there to be seen, and the row's
    // SEQUENCIAL_LINHA is filled by the callback.
    PoeCodigoEscolhido(Representante.Q_Linha, QStringLiteral("CODIGO_LINHA"), PesquisaGlobal2Aberta().Open(sql, 2, 1, 1, pgWordSearch),
                       [this] { dbeCodigoExit(); });
}

}  // namespace zelva

// The main line of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Linha,
             {.caption = "Detalhes Linha Entidade Representante", .openedBy = "os botões da lista de linhas do agente"},
             [] {
                 // The demo template is told through the pointer to member to use Q_Linha, the
                 // query this screen's handlers write to.
                 return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Linha>>(
                     &zelva::TF_Entidade2_Representante::Q_Linha);
             })
