// The field rules of the receivable title editor: the searches and F3, the
// exits that fill the names and refuse inactive codes, the bank and its
// account with the check at save, the accounting account and its cost
// object, the index, the value with the species' interest and fine, the
// discount and the due dates.
#include <cmath>
#include <memory>

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "receivables/TituloReceberEdicao.h"
#include "receivables/TituloReceberAbasSql.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {
namespace {

// A statement run with its values bound, opened.
std::unique_ptr<TQuery> consulta(const QString& sql, std::initializer_list<std::pair<QString, QVariant>> valores = {})
{
    // The caller owns the returned query, so its rows and fields can be read only while that
    // pointer lives. The exits below keep it in a local until the last field has been used.
    auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    q->SQL.SetText(sql);
    ReabreQuery(*q, valores);
    return q;
}

// Starts with a blank because it is appended straight to "Atenção! Esse Cliente", "Esse Cedente",
// "Esse Agente" or "Esse Emitente".
const QString kInativado = QStringLiteral(" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

}  // namespace

// Ties the boxes and buttons to the rules below: F3 and the button lead to the same search, and
// leaving a box runs its exit rule. A new coded field needs an entry in the table, a click and an
// exit.
void TF_Titulo_Receber_Novo_Detalhe::conectaRegras()
{
    // The four account boxes share one button, so F3 in any of them opens the same account search.
    // The other boxes have a button of their own.
    const std::pair<TDBEdit*, QToolButton*> pesquisas[] = {
        {DBEdit2, b_cliente},          {edtCedente, btnCedente},  {DBEdit16, b_representante}, {DBEdit14, b_emitente},
        {DBEdit30, b_empresa},         {DBEdit11, b_Local},       {DBEdit12, B_Especie},       {DBEdit8, b_Especie_Cobranca},
        {DBEdit27, b_banco},           {DBEdit17, b_conta_corrente}, {DBEdit21, b_conta_corrente}, {DBEdit22, b_conta_corrente},
        {DBEdit23, b_conta_corrente},  {DBEdit13, b_indice},      {DBEdit3, b_empenho},        {DBEdit15, b_objeto_custo},
    };
    for (const auto& [edit, botao] : pesquisas)
        AtalhoPesquisa(edit, botao);
    const auto clique = [this](QToolButton* b, void (TF_Titulo_Receber_Novo_Detalhe::*acao)()) {
        ConnectHandler(b, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    };
    clique(b_cliente, &TF_Titulo_Receber_Novo_Detalhe::b_clienteClick);
    clique(b_representante, &TF_Titulo_Receber_Novo_Detalhe::b_representanteClick);
    clique(b_emitente, &TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick);
    clique(b_empresa, &TF_Titulo_Receber_Novo_Detalhe::b_empresaClick);
    clique(b_Local, &TF_Titulo_Receber_Novo_Detalhe::b_LocalClick);
    clique(B_Especie, &TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick);
    clique(b_Especie_Cobranca, &TF_Titulo_Receber_Novo_Detalhe::b_Especie_CobrancaClick);
    clique(b_banco, &TF_Titulo_Receber_Novo_Detalhe::b_bancoClick);
    clique(b_conta_corrente, &TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick);
    clique(b_indice, &TF_Titulo_Receber_Novo_Detalhe::b_indiceClick);
    clique(b_empenho, &TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick);
    clique(b_objeto_custo, &TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick);
    clique(btnCedente, &TF_Titulo_Receber_Novo_Detalhe::btnCedenteClick);

    // OnExit is assigned, not added to, so a control has one exit rule here and a later assignment
    // replaces the earlier one.
    const auto saida = [this](TDataControl* c, void (TF_Titulo_Receber_Novo_Detalhe::*acao)()) {
        c->OnExit = [this, acao](QObject*) { (this->*acao)(); };
    };
    saida(DBEdit2, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit);
    saida(edtCedente, &TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit);
    saida(DBEdit16, &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit);
    saida(DBEdit14, &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit);
    saida(DBEdit30, &TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit);
    saida(DBEdit11, &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit);
    saida(DBEdit12, &TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit);
    saida(DBEdit15, &TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit);
    saida(DBEdit8, &TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit);
    saida(DBEdit27, &TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit);
    // Any of the four account boxes may be the one the user types in. They share the exit and the
    // PesquisarConta flag, so the account is looked up the same way wherever the number was
    // changed.
    for (TDBEdit* conta : {DBEdit17, DBEdit21, DBEdit22, DBEdit23}) {
        saida(conta, &TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit);
        // Qt emits textEdited for typing but not for text set by the program, so filling the
        // number from a search or a default does not ask for another lookup.
        ConnectHandler(conta, &QLineEdit::textEdited, this, [this] { DBEdit17Change(); });
    }
    saida(DBEdit13, &TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit);
    saida(DBEdit4, &TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit);
    saida(DBEdit7, &TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit);
    // Both boxes end in the same discount rule, which looks at the DESCONTO field and at DBEdit7
    // whichever of the two was left.
    saida(DBEdit20, &TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit);
    saida(AdrockDBDateTimeEdit2, &TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit);
    saida(DBLookupComboBox3, &TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit);
    saida(DBEdit3, &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit);
    // Exits have a hook of their own. Entry is caught through this filter, for the two boxes that
    // need something done before typing starts: the bank before a change, and the discount date
    // opened.
    DBEdit27->installEventFilter(this);
    DBEdit7->installEventFilter(this);
}

bool TF_Titulo_Receber_Novo_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The entry rule runs before the box itself handles the focus event, so the old bank is noted
    // while the field still holds it.
    if (event->type() == QEvent::FocusIn) {
        if (watched == DBEdit27)
            RunGuarded([this] { DBEdit27Enter(); });
        else if (watched == DBEdit7)
            RunGuarded([this] { DBEdit7Enter(); });
    }
    // The event is handed on even after an entry rule has run, so the base class still decides
    // whether it goes through.
    return TF_DetailGrid2::eventFilter(watched, event);
}

// searches

void TF_Titulo_Receber_Novo_Detalhe::escolhe(const QString& sql, int resultField, bool wordSearch, const char* coluna,
                                             TDBEdit* edit, std::initializer_list<std::pair<QString, QVariant>> valores)
{
    // Common path of most searches: focus the box, let the user choose, store the code, run the
    // exit. resultField counts columns from 1: the customer search selects name, code and CGC and
    // passes 2, so the code comes back.
    edit->setFocus();
    const QVariant escolhido = EscolheNaPesquisa(sql, resultField, wordSearch, valores);
    // Null means nothing was chosen. Returning here keeps the old code and does not put the title
    // into edit just because a search was opened.
    if (escolhido.isNull())
        return;
    // The title must be in edit before the field is written, and the exit must run after it,
    // because the exit reads the new code from the field to fill the name and check the entity.
    editaTitulo();
    campo(coluna).SetValue(escolhido);
    edit->CheckExit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick()
{
    // The join with V_ENTIDADE leaves out customers whose entity is not in that view. Searches run
    // with wordSearch true carry a :WordSearch bind in their text, while the species search passes
    // false and has none.
    escolhe(QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\"\n"
                           "  FROM ZELVA_FIN.CLIENTE C, ZELVA_VEN.V_ENTIDADE V\n"
                           " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE AND UPPER(C.RAZAO_SOCIAL) LIKE :WordSearch\n"
                           " ORDER BY C.RAZAO_SOCIAL"),
            2, true, "CODIGO_CLIENTE", DBEdit2);
}

void TF_Titulo_Receber_Novo_Detalhe::btnCedenteClick()
{
    escolhe(QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\"\n"
                           "  FROM ZELVA_FIN.CLIENTE C, ZELVA_VEN.V_ENTIDADE V\n"
                           " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE AND C.RAZAO_SOCIAL LIKE :WordSearch\n"
                           " ORDER BY C.RAZAO_SOCIAL"),
            2, true, "CODIGO_CEDENTE", edtCedente);
}

void TF_Titulo_Receber_Novo_Detalhe::b_representanteClick()
{
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\"\n"
                                 "  FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_VEN.V_ENTIDADE V\n"
                                 " WHERE V.ID_ENTIDADE = R.ID_ENTIDADE AND UPPER(R.RAZAO_SOCIAL) LIKE :WordSearch\n");
    // With this setting at 1 the list holds only agents linked to the title's customer. While the
    // customer is still null it comes out empty, since a comparison with NULL matches no row.
    if (PegaConfiguracao(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toInt() == 1) {
        sql += QStringLiteral("   AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE CR\n"
                              "                                   WHERE CR.CODIGO_CLIENTE = :cliente)\n");
        // The customer is bound only in this branch, because the :cliente parameter exists only in
        // the text extended above.
        escolhe(sql + QStringLiteral(" ORDER BY R.RAZAO_SOCIAL"), 2, true, "CODIGO_REPRESENTANTE", DBEdit16,
                {{QStringLiteral("cliente"), campo("CODIGO_CLIENTE").Value()}});
        return;
    }
    escolhe(sql + QStringLiteral(" ORDER BY R.RAZAO_SOCIAL"), 2, true, "CODIGO_REPRESENTANTE", DBEdit16);
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick()
{
    escolhe(QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"\n"
                           "  FROM ZELVA_FIN.CLIENTE C, ZELVA_VEN.V_ENTIDADE V\n"
                           " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE AND UPPER(C.RAZAO_SOCIAL) LIKE :WordSearch\n"
                           " ORDER BY C.RAZAO_SOCIAL"),
            2, true, "CODIGO_CLIENTE_EMITENTE", DBEdit14);
}

namespace {

// Used for both the title's company and the local company, so the two lists follow the same
// permission rule. They differ only in the field and box that receive the code.
const QString kSqlEmpresas = QStringLiteral(
    "SELECT /*PRG #4050*/ E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\"\n"
    "  FROM ZELVA_FIS.EMPRESA E\n"
    " WHERE ZELVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND UPPER(E.RAZAO_SOCIAL) LIKE :WordSearch\n"
    " ORDER BY E.RAZAO_SOCIAL");

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick() { escolhe(kSqlEmpresas, 2, true, "CODIGO_EMPRESA", DBEdit30); }

void TF_Titulo_Receber_Novo_Detalhe::b_LocalClick() { escolhe(kSqlEmpresas, 2, true, "CODIGO_EMPRESA_LOCAL", DBEdit11); }

void TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick()
{
    escolhe(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\"\n"
                           "  FROM ZELVA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
            2, false, "CODIGO_ESPECIE", DBEdit12);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Especie_CobrancaClick()
{
    // Written out instead of going through escolhe because the key is stored as a number with
    // SetAsFloat. The code is the first column here, hence result field 1.
    DBEdit8->setFocus();
    const QVariant escolhido = EscolheNaPesquisa(
        QStringLiteral("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        1, true);
    if (escolhido.isNull())
        return;
    editaTitulo();
    campo("ID_ESPECIE_COBRANCA").SetAsFloat(escolhido.toDouble());
    DBEdit8->CheckExit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick()
{
    escolhe(QStringLiteral("SELECT /*PRG #4050*/ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                           "  FROM ZELVA_FIN.BANCO WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"),
            2, true, "CODIGO_BANCO", DBEdit27);
}

void TF_Titulo_Receber_Novo_Detalhe::b_indiceClick()
{
    // The index box may be hidden or disabled, so it gets the focus only when it can take it. The
    // search itself runs in either case.
    if (DBEdit13->isEnabled() && DBEdit13->isVisible())
        DBEdit13->setFocus();
    const QVariant escolhido = EscolheNaPesquisa(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\"\n"
                                                                "  FROM ZELVA_FIN.INDICE ORDER BY DESCRICAO"),
                                                 2, false);
    if (escolhido.isNull())
        return;
    editaTitulo();
    campo("CODIGO_INDICE").SetValue(escolhido);
    DBEdit13->CheckExit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick()
{
    // The inner select is wrapped as X so that the chart of accounts can be joined to its "Código"
    // column further down. Its ATIVO and TIPO_EMPENHO_FINANCEIRO conditions match what DBEdit3Exit
    // demands, so the list does not offer codes the exit would refuse on those grounds.
    QString sql = QStringLiteral(
        "SELECT /*PRG #4050*/ X.* FROM (\n"
        "  SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
        "    FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
        "   WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')\n"
        "     AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(E.DESCRICAO) LIKE :WordSearch) X\n");
    if (plano_contas_unificado != 1) {
        escolhe(sql + QStringLiteral(" ORDER BY X.\"Código\""), 2, true, "CODIGO_EMPENHO", DBEdit3);
        return;
    }
    // With the unified chart a code must also be an account of the title's company with no
    // children, the same last-level rule DBEdit3Exit enforces. The second argument of
    // SqlDaEmpresaOuFilial names the parameter, so the value bound below must carry that same
    // name.
    sql += QStringLiteral(", ZELVA_FIS.CONTA_CONTABIL CC\n WHERE X.\"Código\" = CC.CONTA AND ") + SqlDaEmpresaOuFilial("CC.CODIGO_EMPRESA", "CODIGO_EMPRESA")
           + QStringLiteral("\n   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n ORDER BY X.\"Código\"");
    escolhe(sql, 2, true, "CODIGO_EMPENHO", DBEdit3, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick()
{
    DBEdit15->setFocus();
    const bool unificado = plano_contas_unificado == 1;
    // Looks the account up again before PossuiObjetoCusto and CodigoContaContabil are asked, so
    // that the filter below is built for the code now in the title and not for one read earlier.
    // This step also puts the title into edit.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // Inactive cost objects are left out here, as DBEdit15Exit would refuse them. The link table
    // narrows the list further only when the account has more than one cost object.
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                                 "  FROM ZELVA_GER.OBJETO_CUSTO O\n"
                                 " WHERE O.ATIVO = 1");
    // The statement goes to a dialog that binds nothing: the account key is
    // a number read from the database, written into the text as such.
    if (unificado && PossuiObjetoCusto() > 1)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                              "                WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                              "                  AND X.CODIGO_CONTA_CONTABIL = %1)")
                   .arg(QString::number(CodigoContaContabil().toLongLong()));
    const QVariant escolhido = PesquisaGlobal5Aberta().Open(sql, 2, 1, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    editaTitulo();
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    DBEdit15->CheckExit();
}

// names and entity checks

void TF_Titulo_Receber_Novo_Detalhe::recusaCampo(const QString& texto, TMsgDlgType tipo, QWidget* foco)
{
    // Does not return: after the message and the focus, Abort leaves by exception. Callers count
    // on this and go on reading data that the refused case would not have, and the caller's caller
    // stops as well.
    MessageDlg(texto, tipo, {mbOK});
    // A hidden or disabled box cannot take the focus, and the refusal still stands without it.
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit()
{
    // Nothing to do for a blank code, nor while the title is only being viewed, when the fields
    // below must not be written.
    if (DBEdit2->text().trimmed().isEmpty() || Lista.Q_Titulo_Receber.State() == dsBrowse)
        return;
    const auto cliente = consulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL, CGC, ID_ENTIDADE FROM ZELVA_FIN.CLIENTE\n"
                                                 " WHERE CODIGO_CLIENTE = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), campo("CODIGO_CLIENTE").Value()}});
    const bool achado = !cliente->IsEmpty();
    // Name and CGC are replaced even when the code is unknown, so those of the previous customer
    // do not stay beside a code they do not belong to.
    campo("RAZAO_SOCIAL_CLIENTE").SetValue(achado ? cliente->Fields(0).Value() : QVariant());
    Label32->setText(achado ? cliente->Fields(1).AsString() : QString());
    // The assignor defaults to the customer when it is null or 0. For example, customer 150 with
    // assignor 0 gives assignor 150, while an assignor of 90 stays. Its exit is called by hand to
    // fill the name, and a refusal there ends this exit too.
    if (CampoVazio(campo("CODIGO_CEDENTE")) || campo("CODIGO_CEDENTE").AsFloat() == 0) {
        campo("CODIGO_CEDENTE").SetValue(campo("CODIGO_CLIENTE").Value());
        edtCedenteExit();
    }
    // A code no customer has has no entity either: it is refused as inactive.
    if (PegaEntidadeAtiva(achado ? cliente->Fields(2).AsFloat() : 0) == 0)
        recusaCampo(QStringLiteral("Atenção! Esse Cliente") + kInativado, mtError, DBEdit2);
}

void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit()
{
    if (edtCedente->text().trimmed().isEmpty() || Lista.Q_Titulo_Receber.State() == dsBrowse)
        return;
    const auto cedente = consulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL, ID_ENTIDADE FROM ZELVA_FIN.CLIENTE\n"
                                                 " WHERE CODIGO_CLIENTE = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), campo("CODIGO_CEDENTE").Value()}});
    const bool achado = !cedente->IsEmpty();
    // The name is written before the check, so a refused assignor is shown with its name while the
    // user corrects the code. An unknown code leaves the name null.
    campo("RAZAO_SOCIAL_CEDENTE").SetValue(achado ? cedente->Fields(0).Value() : QVariant());
    // No row means entity 0 is asked about, so an unknown code takes the same path as the customer
    // check and is refused if that entity is not active.
    if (PegaEntidadeAtiva(achado ? cedente->Fields(1).AsFloat() : 0) == 0)
        recusaCampo(QStringLiteral("Atenção! Esse Cedente") + kInativado, mtError, edtCedente);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit()
{
    if (!editando())
        return;
    const auto agente = consulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL, ID_ENTIDADE FROM ZELVA_FIN.REPRESENTANTE\n"
                                                " WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                                 {{QStringLiteral("CODIGO"), campo("CODIGO_REPRESENTANTE").Value()}});
    // The agent is optional, unlike the customer. With no code, an unknown code or a blank name,
    // the name is cleared and the exit ends quietly. The entity is checked only when a name was
    // found.
    const QString nome = agente->IsEmpty() ? QString() : agente->Fields(0).AsString();
    campo("RAZAO_SOCIAL_REPRESENTANTE").SetValue(nome.isEmpty() ? QVariant() : QVariant(nome));
    if (!nome.isEmpty() && PegaEntidadeAtiva(agente->Fields(1).AsFloat()) == 0)
        recusaCampo(QStringLiteral("Atenção! Esse Agente") + kInativado, mtError, DBEdit16);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit()
{
    if (!editando())
        return;
    const auto emitente = consulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL, ID_ENTIDADE FROM ZELVA_FIN.CLIENTE\n"
                                                  " WHERE CODIGO_CLIENTE = :CODIGO"),
                                   {{QStringLiteral("CODIGO"), campo("CODIGO_CLIENTE_EMITENTE").Value()}});
    // Same rule as for the agent: no name found clears EMITENTE without a refusal, and only a
    // named issuer has its entity checked.
    const QString nome = emitente->IsEmpty() ? QString() : emitente->Fields(0).AsString();
    campo("EMITENTE").SetValue(nome.isEmpty() ? QVariant() : QVariant(nome));
    if (!nome.isEmpty() && PegaEntidadeAtiva(emitente->Fields(1).AsFloat()) == 0)
        recusaCampo(QStringLiteral("Atenção! Esse Emitente") + kInativado, mtError, DBEdit14);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit()
{
    if (editando())
        campo("RAZAO_SOCIAL_EMPRESA")
            .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
                            {{QStringLiteral("CODIGO"), campo("CODIGO_EMPRESA").Value()}}));
    // Runs on every exit of the company box, also while the title is only viewed, because the
    // parameter is read again here. It can only show the cost object controls; a value other than
    // 1 does not hide them.
    if (ReabreParametro() == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit15, Label48, b_objeto_custo, DBText25})
            w->show();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit()
{
    if (!editando())
        return;
    campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
                        {{QStringLiteral("CODIGO"), campo("CODIGO_EMPRESA_LOCAL").Value()}}));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit()
{
    if (!editando())
        return;
    // Species codes are bound as text, not as the raw field value used for the other codes.
    campo("DESCRICAO_ESPECIE_TITULO")
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
                        {{QStringLiteral("CODIGO"), campo("CODIGO_ESPECIE").AsString()}}));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit()
{
    // A blank cost object is accepted here. The check is for a code that was actually entered.
    if (!editando() || DBEdit15->text().trimmed().isEmpty())
        return;
    const auto objeto = consulta(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO, ATIVO FROM ZELVA_GER.OBJETO_CUSTO\n"
                                                " WHERE CODIGO_OBJETO_CUSTO = :CODIGO"),
                                 {{QStringLiteral("CODIGO"), campo("CODIGO_OBJETO_CUSTO").Value()}});
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(objeto->IsEmpty() ? QVariant() : objeto->Fields(0).Value());
    // An unknown code and an inactive one are refused with the same message. The IsEmpty test
    // comes first so that the ATIVO column is not read without a row.
    if (objeto->IsEmpty() || objeto->Fields(1).AsInteger() != 1)
        recusaCampo(QStringLiteral("Objeto de Custo Desativado!!"), mtWarning, DBEdit15);
}

// collection species, bank and account

void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit()
{
    if (!editando())
        return;
    // No collection species stands for all of them, so the text is fixed and no query is run.
    campo("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(CampoVazio(campo("ID_ESPECIE_COBRANCA"))
                      ? QVariant(QStringLiteral("< Todos >"))
                      : PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO FROM ZELVA_FIN.ESPECIE_COBRANCA\n"
                                             " WHERE ID_ESPECIE_COBRANCA = :ID"),
                              {{QStringLiteral("ID"), campo("ID_ESPECIE_COBRANCA").Value()}}));
    // Only the first origin item takes its bank, interest and fine from the collection species.
    // For the others the three boxes are simply opened for typing.
    if (AdrockDBRadioGroup1->ItemIndex() != 0) {
        LiberaControle(DBEdit27, true);
        b_banco->setEnabled(true);
        LiberaControle(DBEdit6, true);
        LiberaControle(DBEdit5, true);
    } else {
        const auto especie = consulta(QStringLiteral("SELECT /*PRG #4050*/ TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA\n"
                                                     "  FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID"),
                                      {{QStringLiteral("ID"), campo("ID_ESPECIE_COBRANCA").Value()}});
        // The account on the title belongs to the bank held so far, so it goes before the species
        // can change the bank. DBEdit27Exit may then put the new bank's default account in its
        // place.
        LimpaContaCorrente();
        // No species, or one that is not "CO", leaves the bank to the user. Zeroing mora and multa
        // matters: DBEdit4Exit reads them later, and values left from an earlier species would be
        // charged and would lock the boxes.
        if (especie->IsEmpty() || especie->FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CO")) {
            DBEdit27->setEnabled(true);
            b_banco->setEnabled(true);
            mora = {};
            multa = {};
            LiberaControle(DBEdit6, true);
            LiberaControle(DBEdit5, true);
        } else {
            // Bank collection: the species names the bank; its interest and
            // fine reach the title when the value is left.
            campo("CODIGO_BANCO").SetValue(especie->FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
            // The order counts. The exit compares the new bank with OldCodBanco and may load its
            // default account; the entry rule then makes this bank the old one. Reversed, the two
            // would be equal and no default account would be looked up.
            DBEdit27Exit();
            DBEdit27Enter();
            LiberaControle(DBEdit27, false);
            b_banco->setEnabled(false);
            // Kept in members until the value box is left, because DBEdit4Exit needs the amount to
            // turn these percentages into interest and fine.
            mora = especie->FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsDecimal();
            multa = especie->FieldByName(QStringLiteral("MULTA")).AsDecimal();
        }
    }
    PageControl1Change();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter()
{
    // Remembers the bank as the box is entered so that the exit can tell a real change from just
    // passing through. No bank counts as 0.
    OldCodBanco = CampoVazio(campo("CODIGO_BANCO")) ? 0 : campo("CODIGO_BANCO").AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit()
{
    // Set before the early return below, so it follows the field even when the title is not being
    // edited.
    NewCodBanco = CampoVazio(campo("CODIGO_BANCO")) ? 0 : campo("CODIGO_BANCO").AsFloat();
    if (!editando() || CampoVazio(campo("CODIGO_BANCO")))
        return;
    campo("NOME_BANCO").SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ NOME FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO"),
                                       {{QStringLiteral("CODIGO"), campo("CODIGO_BANCO").Value()}}));
    // The default account is taken only when the setting is on and the bank has changed. Entering
    // with bank 10 and leaving with 20 loads it; leaving with 10 again keeps an account the user
    // picked.
    if (PegaConfiguracao(QStringLiteral("conta_corrente_titulo_receber")).toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    // The bank's default account.
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA\n"
                                 "  FROM ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.BANCO B\n"
                                 " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE AND B.CODIGO_BANCO = :BANCO");
    // The company condition and its parameter go together: the same test guards the text here and
    // the bind below, since a parameter can be bound only if the text contains it.
    if (nUtilizaEmpresaLocal == 1)
        sql += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("CC.CODIGO_EMPRESA", "EMPRESA");
    auto padrao = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    padrao->SQL.SetText(sql);
    padrao->ParamByName(QStringLiteral("BANCO")).SetValue(campo("CODIGO_BANCO").Value());
    if (nUtilizaEmpresaLocal == 1)
        padrao->ParamByName(QStringLiteral("EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    padrao->Open();
    // A bank without a default account, or one whose account has no number, changes nothing: the
    // account already on the title stays.
    if (!padrao->IsEmpty() && !padrao->Fields(1).IsNull()) {
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(padrao->Fields(0).Value());
        campo("NUMERO_CONTA").SetValue(padrao->Fields(1).Value());
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change()
{
    // Only notes that the number was typed over. The lookup waits for the exit, so the database is
    // not asked at each keystroke.
    if (editando())
        PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit()
{
    // Without typing since the last lookup the key on the title is still the right one. Searching
    // by number again could find several accounts and ask the user for a choice already made.
    if (!PesquisarConta)
        return;
    // Lowered before the work starts, so a second exit raised by the message or the search window
    // does not begin the lookup again.
    PesquisarConta = false;
    // Emptying the number removes the account: the key and name must go with it, or the title
    // would stay tied to an account that is no longer shown. The bank is kept.
    if (CampoVazio(campo("NUMERO_CONTA"))) {
        campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
        campo("NOME_CONTA_CORRENTE").Clear();
        return;
    }
    try {
        // The accounts of the bank (and local company) with the number typed.
        QString contas = QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A\n"
                                        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO\n"
                                        "   AND C.NUMERO_CONTA = :NUMERO");
        if (nUtilizaEmpresaLocal == 1)
            contas += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("C.CODIGO_EMPRESA", "LOCAL");
        // Both the count and the read use this same FROM and WHERE with the same binds, so they
        // differ only in the columns asked for.
        const auto abre = [&](const QString& colunas) {
            auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
            q->SQL.SetText(QStringLiteral("SELECT /*PRG #4050*/ ") + colunas + QLatin1Char('\n') + contas);
            q->ParamByName(QStringLiteral("BANCO")).SetValue(campo("CODIGO_BANCO").Value());
            q->ParamByName(QStringLiteral("NUMERO")).SetAsString(campo("NUMERO_CONTA").AsString());
            if (nUtilizaEmpresaLocal == 1)
                q->ParamByName(QStringLiteral("LOCAL")).SetValue(campo("CODIGO_EMPRESA_LOCAL").Value());
            q->Open();
            return q;
        };
        const int quantas = abre(QStringLiteral("COUNT(1) QTDE"))->Fields(0).AsInteger();
        // With 0 or 1 match no question is needed. One match fills key and name; none sets both to
        // null but leaves the typed number, so the user can see and correct it.
        if (quantas < 2) {
            // The account counted, not one of that number in another bank.
            const auto conta = abre(QStringLiteral("C.SEQUENCIAL_CONTA_CORRENTE, C.NOME"));
            campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta->IsEmpty() ? QVariant() : conta->Fields(0).Value());
            campo("NOME_CONTA_CORRENTE").SetValue(conta->IsEmpty() ? QVariant() : conta->Fields(1).Value());
            return;
        }
        MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na "
                                  "pesquisa a seguir!"),
                   mtWarning, {mbOK});
        // Column 5 of that search is the account key. The list shows the accounts of the bank by
        // number, not just those with the number typed, so the user may pick another one.
        const QVariant escolhida = pesquisaContaCorrente(5);
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(escolhida);
        // Cancelling leaves no account at all: the key was just set to null, and the number, which
        // fits more than one account, goes along with the name.
        if (escolhida.isNull()) {
            campo("NUMERO_CONTA").Clear();
            campo("NOME_CONTA_CORRENTE").Clear();
        }
    } catch (const EAbort&) {
        // An abort is a deliberate stop and must reach the caller. Caught by the handler below, it
        // would be taken for a failed lookup.
        throw;
    } catch (const std::exception&) {
        // When the lookup fails, the title keeps no half-filled account: key, number and name are
        // cleared together and the exit ends normally.
        LimpaContaCorrente();
    }
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    // Lists the accounts of the title's bank, narrowed to the local company when that setting is
    // on. colunaRetorno counts the selected columns from 1, so 5 returns the key and 1 would
    // return the number. Null comes back when nothing is chosen.
    QString sql = QStringLiteral(
        "SELECT /*PRG #6025*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\",\n"
        "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B\n"
        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "   AND A.CODIGO_BANCO = :BANCO AND UPPER(C.NOME) LIKE :WordSearch");
    if (nUtilizaEmpresaLocal == 1)
        sql += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("C.CODIGO_EMPRESA", "LOCAL");
    TF_PesquisaGlobal pesquisa;
    // The ORDER BY is added last because the company condition has to be part of the WHERE clause.
    pesquisa.Query.SQL.SetText(sql + QStringLiteral("\n ORDER BY C.NUMERO_CONTA"));
    pesquisa.Query.ParamByName(QStringLiteral("BANCO")).SetValue(campo("CODIGO_BANCO").Value());
    if (nUtilizaEmpresaLocal == 1)
        pesquisa.Query.ParamByName(QStringLiteral("LOCAL")).SetValue(campo("CODIGO_EMPRESA_LOCAL").Value());
    pesquisa.ResultField = colunaRetorno;
    pesquisa.WordSearch = true;
    return pesquisa.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick()
{
    DBEdit17->setFocus();
    const QVariant escolhida = pesquisaContaCorrente(5);
    if (escolhida.isNull())
        return;
    editaTitulo();
    campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(escolhida);
    // Number and name are read by the chosen key, which points at one account, whereas the same
    // number may exist more than once.
    const auto conta = consulta(QStringLiteral("SELECT /*PRG #4050*/ NUMERO_CONTA, NOME FROM ZELVA_FIN.CONTA_CORRENTE\n"
                                               " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                                {{QStringLiteral("CONTA"), escolhida}});
    campo("NUMERO_CONTA").SetValue(conta->IsEmpty() ? QVariant() : conta->Fields(0).Value());
    campo("NOME_CONTA_CORRENTE").SetValue(conta->IsEmpty() ? QVariant() : conta->Fields(1).Value());
    // Number and key now agree, so the exit has nothing to look up. Left raised by earlier typing,
    // the flag would make it search by number and perhaps ask the user again.
    PesquisarConta = false;
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente()
{
    // The three fields describe one account and are cleared together. The bank is left alone, as
    // callers set or keep it themselves.
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        campo(c).Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    // Compares the bank and account now on the title with those remembered from the last check. On
    // a change it verifies the account, swaps in a correspondent account where the bank uses one,
    // and remembers the result. A refusal leaves by exception before the remembering, so the next
    // try checks again.
    new_banco = campo("CODIGO_BANCO").Value();
    new_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
    // Reads the fields afresh instead of copying new_banco and new_conta, because the steps below
    // may have cleared the account or replaced it with the correspondent one.
    const auto lembra = [&] {
        old_banco = campo("CODIGO_BANCO").Value();
        old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
    };
    // A title with a settlement date is not checked again. Its bank and account are just
    // remembered as they stand.
    if (!CampoVazio(campo("DATA_BAIXA"))) {
        lembra();
        return;
    }
    // Null has to be compared apart, since as text it equals an empty string. Otherwise the text
    // decides, so the number 12 and the string "12" count as the same key.
    const auto difere = [](const QVariant& a, const QVariant& b) { return a.isNull() != b.isNull() || a.toString() != b.toString(); };
    const auto nomeDaConta = [](const QVariant& numero) {
        return PegaValorConsulta(QStringLiteral("SELECT /*PRG #4049*/ NOME FROM ZELVA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO"),
                     {{QStringLiteral("NUMERO"), numero.toString()}});
    };
    const bool temNumero = !CampoVazio(campo("NUMERO_CONTA"));
    // An unchanged account is not verified again, which also keeps an account already exchanged
    // for its correspondent from going through the exchange a second time.
    if (temNumero && (difere(old_conta, new_conta) || difere(old_banco, new_banco))) {
        // The row is found only if the account belongs to the bank on the title, so a mismatch
        // shows as no row. The outer joins (+) keep accounts without a correspondent in the
        // result.
        const auto conta = consulta(
            QStringLiteral(
                "SELECT /*PRG #4049*/ C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, A.CODIGO_BANCO,\n"
                "       B.BANCO_CORRESPONDENTE CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE, CC.NUMERO_CONTA NRO_CORRESPONDENTE,\n"
                "       AA.CODIGO_BANCO BANCO_CORRESPONDENTE, C.CODIGO_EMPRESA, B.NOME NOME_BANCO\n"
                "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B, ZELVA_FIN.CONTA_CORRENTE CC,\n"
                "       ZELVA_FIN.AGENCIA AA\n"
                " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = C.SEQ_CONTA_CORRESPONDENTE\n"
                "   AND AA.SEQUENCIAL_AGENCIA(+) = CC.SEQUENCIAL_AGENCIA\n"
                "   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND A.CODIGO_BANCO = :BANCO"),
            {{QStringLiteral("CONTA"), new_conta}, {QStringLiteral("BANCO"), new_banco}});
        // Clears key and name but leaves the number for the user to correct. Raising
        // PesquisarConta makes the next exit of the account box look the number up again even if
        // nothing is typed. Abort then stops the caller, so nothing after a recusa call runs.
        const auto recusa = [&](const QString& texto) {
            PesquisarConta = true;
            MessageDlg(texto, mtError, {mbOK});
            editaTitulo();
            campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
            campo("NOME_CONTA_CORRENTE").Clear();
            if (DBEdit17->isVisible())
                DBEdit17->setFocus();
            Abort();
        };
        if (conta->IsEmpty())
            recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"));
        const auto col = [&](const char* nome) -> TField& { return conta->FieldByName(QString::fromLatin1(nome)); };
        // Compared with the local company and not with CODIGO_EMPRESA of the title, and only when
        // the setting that also narrows the account searches is on.
        if (nUtilizaEmpresaLocal == 1 && col("CODIGO_EMPRESA").AsString() != campo("CODIGO_EMPRESA_LOCAL").AsString())
            recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
        campo("NOME_CONTA_CORRENTE").SetValue(col("NOME").Value());
        // Two things must hold: the bank is marked as working through a correspondent, and the
        // account names one. A null or 0 key counts as none, and the account is then used
        // directly.
        const bool correspondente = col("CORRESPONDENTE").AsInteger() == 1 && !CampoVazio(col("SEQ_CONTA_CORRESPONDENTE"))
                                    && col("SEQ_CONTA_CORRESPONDENTE").AsFloat() != 0;
        editaTitulo();
        if (!correspondente) {
            campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(col("SEQUENCIAL_CONTA_CORRENTE").Value());
            // The account is used directly, so links left from an earlier correspondent account
            // must not stay on the title.
            campo("SEQ_CONTA_CORRESPONDENTE").Clear();
            campo("BANCO_CORRESPONDENTE").Clear();
        } else {
            // The title is collected through the correspondent account; the
            // chosen one is kept as its correspondent.
            const QVariant escolhida = col("SEQUENCIAL_CONTA_CORRENTE").Value();
            const QVariant numeroEscolhido = col("NUMERO_CONTA").Value();
            const QVariant bancoEscolhido = col("CODIGO_BANCO").Value();
            // Worked case: account 7 of bank 10 has correspondent account 30 in bank 20. The title
            // ends with SEQUENCIAL_CONTA_CORRENTE 30 and CODIGO_BANCO 20, while
            // SEQ_CONTA_CORRESPONDENTE becomes 7 and BANCO_CORRESPONDENTE 10.
            campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(col("SEQ_CONTA_CORRESPONDENTE").Value());
            // BANCO_CORRESPONDENTE means opposite sides here: in the query it is the bank of the
            // correspondent account, on the title it receives the bank the user chose.
            campo("CODIGO_BANCO").SetValue(col("BANCO_CORRESPONDENTE").Value());
            campo("NUMERO_CONTA").SetValue(col("NRO_CORRESPONDENTE").Value());
            campo("NOME_CONTA_CORRENTE").SetValue(nomeDaConta(col("NRO_CORRESPONDENTE").Value()));
            campo("NOME_BANCO_CORRESPONDENTE").SetValue(col("NOME_BANCO").Value());
            campo("NOME_CONTA_CORRES").SetValue(nomeDaConta(numeroEscolhido));
            campo("SEQ_CONTA_CORRESPONDENTE").SetValue(escolhida);
            campo("BANCO_CORRESPONDENTE").SetValue(bancoEscolhido);
            campo("NUMERO_CONTA_CORRES").SetValue(numeroEscolhido);
        }
    } else if (!temNumero && difere(old_conta, new_conta) && !CampoVazio(campo("BANCO_CORRESPONDENTE"))) {
        // Reached when the number is blank, yet the key has changed and a correspondent bank is
        // still set. An active account under that key is refused; otherwise the block below clears
        // everything.
        const QString ativa =
            PegaValorConsulta(QStringLiteral("SELECT /*PRG #4049*/ ATIVA FROM ZELVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                  {{QStringLiteral("CONTA"), campo("SEQUENCIAL_CONTA_CORRENTE").Value()}})
                .toString();
        if (ativa == QLatin1String("S")) {
            PesquisarConta = true;
            editaTitulo();
            campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
            recusaCampo(QStringLiteral("Número da conta inválido! Verifique!"), mtWarning, DBEdit17);
        }
    }
    // Without a number the title keeps neither account nor correspondent, so all the linked fields
    // go at once. Clearing only some would leave a correspondent pointing at an account that is
    // gone.
    if (CampoVazio(campo("NUMERO_CONTA"))) {
        editaTitulo();
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                              "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
            campo(c).Clear();
    }
    // Reached only if nothing was refused. After an exchange this remembers the correspondent
    // account and its bank, so saving again without a change finds no difference.
    lembra();
}

// index, value, discount, dates

double TF_Titulo_Receber_Novo_Detalhe::PegaValorIndice(const QVariant& indice)
{
    // The server's date is used, so a wrong clock on the workstation does not change the rate.
    // floor drops the time of day and leaves the whole day.
    const QVariant v = PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ ZELVA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"),
                             {{QStringLiteral("INDICE"), indice}, {QStringLiteral("DATA"), toQDate(std::floor(PegaDataServidor()))}});
    // Without a valid result the rate is 1, which leaves an amount as it was when the rate is
    // applied.
    return v.isValid() ? v.toDouble() : 1;
}

QString TF_Titulo_Receber_Novo_Detalhe::PegaCifraMoeda(const QVariant& indice)
{
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ CIFRA FROM ZELVA_FIN.INDICE WHERE CODIGO_INDICE = :INDICE"),
                 {{QStringLiteral("INDICE"), indice}})
        .toString();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit()
{
    // What counts as foreign is any index other than the configured national currency, compared as
    // text. The currency marks follow this also while the title is only viewed; description and
    // quotation are written only in edit.
    const QVariant nacional = PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const bool estrangeira = campo("CODIGO_INDICE").AsString() != nacional.toString();
    DBTextMoeda1->setVisible(estrangeira);
    DBTextMoeda2->setVisible(estrangeira);
    if (editando()) {
        campo("DESCRICAO_INDICE")
            .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO FROM ZELVA_FIN.INDICE WHERE CODIGO_INDICE = :INDICE"),
                            {{QStringLiteral("INDICE"), campo("CODIGO_INDICE").Value()}}));
        // A null index reads as empty text and so differs from the national currency. The extra
        // test keeps the quotation panel hidden until an index has really been given.
        const bool mostra = !CampoVazio(campo("CODIGO_INDICE")) && estrangeira;
        // The text is built by the database: today's date, " - R$ " and the rate with five
        // decimals, so 5.25 shows as 5.25000. D stands for the session's own decimal separator.
        if (mostra)
            campo("COTACAO_DIA")
                .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - R$ ' ||\n"
                                               "       TO_CHAR(ZELVA_FIN.VALOR_INDICE(:codigo_indice, TRUNC(SYSDATE)), 'FM9999D00000')\n"
                                               "  FROM DUAL"),
                                {{QStringLiteral("codigo_indice"), campo("CODIGO_INDICE").Value()}}));
        Label45->setVisible(mostra);
        DBText28->setVisible(mostra);
        pnCotacaoDia->setVisible(mostra);
    }
    // Every amount of the title shows as its value does.
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        campo(c).SetDisplayFormat(formato);
    // The settlement query is touched only while it is open, as this exit can run before it has
    // been.
    if (Q_Baixa.Active())
        Q_Baixa.FieldByName(QStringLiteral("VALOR_RECEBIDO")).SetDisplayFormat(formato);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit()
{
    TQuery& titulo = Lista.Q_Titulo_Receber;
    // Converted amounts and quotations are worked out only for a title being inserted. Leaving the
    // value box of a stored title does not recalculate them, though the panels, interest and fine
    // below are handled in both cases.
    if (titulo.State() == dsInsert) {
        Q_Cotacao.Close();
        // HOJE receives the emission date of the title, not the current day, so the quotation read
        // from this query is the one for that date.
        Q_Cotacao.ParamByName(QStringLiteral("HOJE")).SetValue(campo("DATA_EMISSAO").Value());
        // The origin comes from the selected item and not from the ORIGEM field, which the group
        // may not have written yet.
        Q_Cotacao.ParamByName(QStringLiteral("ORIGEM")).SetAsString(AdrockDBRadioGroup1->Values().value(AdrockDBRadioGroup1->ItemIndex()));
        Q_Cotacao.ParamByName(QStringLiteral("VALOR")).SetValue(campo("VALOR").Value());
        Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(campo("CODIGO_INDICE").Value());
        Q_Cotacao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("SEQUENCIAL_TITULO_RECEBER").Value());
        Q_Cotacao.Open();
        const Currency convertido = campo("VALOR").AsCurrency().aplicaTaxa(PegaValorIndice(campo("CODIGO_INDICE").Value()));
        // For an index other than 1 the open amount is the converted one and
        // VALOR_TOTAL_CONVERTIDO keeps the amount as typed. For index 1 neither of the two is
        // written here.
        if (campo("CODIGO_INDICE").AsFloat() != 1) {
            campo("VALOR_ABERTO").SetAsCurrency(convertido);
            campo("VALOR_TOTAL_CONVERTIDO").SetValue(campo("VALOR").Value());
        }
        campo("VALOR_CONVERTIDO").SetAsCurrency(convertido);
        campo("VALOR_ATUALIZADO").SetAsCurrency(convertido);
        campo("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
        campo("COTACAO_HOJE").SetValue(Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
    }
    const bool estrangeira = campo("CODIGO_INDICE").AsString() != PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
    AjustaPaineisMoeda(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira->setText(PegaCifraMoeda(campo("CODIGO_INDICE").Value()));
    // Interest and fine from the species apply to the first origin item only, the same condition
    // under which DBEdit8Exit loads mora and multa.
    if (AdrockDBRadioGroup1->ItemIndex() != 0)
        return;
    // A failed read counts as no setting.
    const auto calculo = [](const char* nome) {
        try {
            return PegaConfiguracao(QString::fromLatin1(nome)).toString().toUpper();
        } catch (const std::exception&) {
            return QString();
        }
    };
    // Each calculation setting is read only when its percentage is not zero. CalculaMoraMulta
    // returns two optional amounts, and one left empty means the field on the title is not to be
    // touched.
    const MoraMulta m =
        CalculaMoraMulta(campo("VALOR").AsCurrency(), mora, multa, !mora.isZero() ? calculo("CALCULO_MORA") : QString(),
                         !multa.isZero() ? calculo("CALCULO_MULTA") : QString());
    if (m.moraDiaria)
        campo("MORA_DIARIA").SetAsCurrency(*m.moraDiaria);
    // A percentage given by the species locks its box, so the calculated amount cannot be typed
    // over. With mora at 0.03 and multa at 0, DBEdit6 is locked and DBEdit5 stays free.
    LiberaControle(DBEdit6, mora.isZero());
    if (m.multa)
        campo("MULTA").SetAsCurrency(*m.multa);
    LiberaControle(DBEdit5, multa.isZero());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter()
{
    // The discount date opens as soon as the discount box is entered, before an amount exists. If
    // the box is left without a discount, AjustaDataDesconto closes it again.
    DBDateEdit4->SetReadOnly(false);
    setBackground(DBDateEdit4, Qt::white);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit()
{
    // A null discount becomes 0 on a title in edit, so the field holds a number from then on.
    if (editando() && campo("DESCONTO").IsNull())
        campo("DESCONTO").SetAsCurrency(Currency());
    AjustaDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto()
{
    // A discount date makes sense only with a discount. With 5.00 the method ends here and the
    // date stays as it is; with 0 or null the date is cleared in edit and locked.
    if (DBEdit7->isEnabled() && !CampoVazio(campo("DESCONTO")) && campo("DESCONTO").AsCurrency() != Currency())
        return;
    // When the discount box is disabled the stored date is kept and merely locked, because the
    // user could not have removed the discount.
    if (DBEdit7->isEnabled() && editando())
        campo("DATA_DESCONTO").Clear();
    DBDateEdit4->SetReadOnly(true);
    setBackground(DBDateEdit4, menuColour());
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit()
{
    // The original due date is copied only into a new title or after instalments were generated.
    // In other titles the current due date may differ from the original and must not be
    // overwritten.
    if (Lista.Q_Titulo_Receber.State() != dsInsert && gerou_parcela != 1)
        return;
    editaTitulo();
    campo("DATA_VENCIMENTO").SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
    // The due date now follows the original one, so its own box is closed and the focus goes on to
    // the index box when that can take it.
    AdrockDBDateTimeEdit3->setEnabled(false);
    if (DBEdit13->isEnabled() && DBEdit13->isVisible())
        DBEdit13->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit()
{
    // The database multiplies the title's open amount by the value of the chosen index on the due
    // date. It works on the stored row, so due date changes not yet saved do not count, and a
    // title without a stored row gives no result.
    const auto q = consulta(QStringLiteral("SELECT /*PRG #4050*/ ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)\n"
                                           "       * ZELVA_FIN.VALOR_INDICE(:codigo_indice, T.DATA_VENCIMENTO) VALOR\n"
                                           "  FROM ZELVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave"),
                            {{QStringLiteral("codigo_indice"), campo("CODIGO_INDICE_LUCRO_PERDA").Value()},
                             {QStringLiteral("chave"), campo("CHAVE").Value()}});
    // No row leaves the earlier amount in place and does not put the title into edit.
    if (q->IsEmpty())
        return;
    editaTitulo();
    campo("VALOR_LUCRO_PERDA").SetValue(q->Fields(0).Value());
}

// accounting account and cost object

void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit()
{
    if (!editando() || DBEdit3->text().trimmed().isEmpty())
        return;
    const QVariant codigo = campo("CODIGO_EMPENHO").Value();
    campo("DESCRICAO_EMPENHO")
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO FROM ZELVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                        {{QStringLiteral("CODIGO"), codigo.toString()}}));
    // Runs before the checks so that the cost object box already matches the new account. A
    // refusal below does not undo what this step stored.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
    const auto recusa = [this](const QString& texto) { recusaCampo(texto, mtWarning, DBEdit3); };
    if (plano_contas_unificado != 0) {
        const auto conta = consulta(QStringLiteral("SELECT /*PRG #4050*/\n"
                                                   "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHO,\n"
                                                   "       E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO\n"
                                                   "  FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                                                   " WHERE E.CODIGO_EMPENHO = :CODIGO AND CC.CONTA = E.CODIGO_EMPENHO AND ")
                                        + SqlDaEmpresaOuFilial("CC.CODIGO_EMPRESA", "EMPRESA"),
                                    {{QStringLiteral("CODIGO"), codigo.toString()}, {QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
        // An account with children is refused first, because postings go to the last level only.
        // This test needs a row; the missing row is dealt with by the next one.
        if (!conta->IsEmpty() && conta->FieldByName(QStringLiteral("POSSUI_FILHO")).AsInteger() == 1)
            recusa(QStringLiteral("Não pode haver lançamentos para conta ") + codigo.toString()
                   + QStringLiteral(" porque ela não é do Ultimo Nível"));
        // No row means the code is not an account of this company, and it is refused like an
        // inactive one. Since recusa does not return, the next test can rely on a row being there.
        if (conta->IsEmpty() || conta->FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"));
        if (conta->FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
        return;
    }
    // Without the unified chart there is no company or level to look at: the code only has to
    // exist, be active and be enabled for financial use.
    const auto empenho = consulta(QStringLiteral("SELECT /*PRG #4050*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ZELVA_GER.EMPENHO\n"
                                                 " WHERE CODIGO_EMPENHO = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), codigo.toString()}});
    if (empenho->IsEmpty() || empenho->Fields(0).AsInteger() == 0)
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (empenho->Fields(1).AsInteger() == 0)
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    // Closed first so that the new parameters take effect when it opens again. The decisions below
    // must be about this code in this company, not about the row read before.
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).SetAsString(codigo_empenho.toString());
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_ContaContabil.Open();
    editaTitulo();
    // The box is made read-only, not disabled, and coloured to match. Its button is disabled with
    // it, as the search could otherwise still change the code.
    const auto objetoCusto = [this](bool livre) {
        DBEdit15->SetReadOnly(!livre);
        setBackground(DBEdit15, livre ? QColor(Qt::white) : btnFaceColour());
        b_objeto_custo->setEnabled(livre);
    };
    // Three outcomes. Cost centre 1 and one cost object: that object is filled in and locked. Cost
    // centre 1 and three objects: the user chooses, and the present value stays. Cost centre 0:
    // the cost object is cleared and locked.
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        campo("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        campo("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        objetoCusto(false);
    } else if (PossuiCentroCusto() != 0) {
        objetoCusto(true);
    } else {
        campo("CODIGO_OBJETO_CUSTO").Clear();
        campo("DESCRICAO_OBJETO_CUSTO").Clear();
        objetoCusto(false);
    }
}

// origin

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Change()
{
    AjustaBotaoAprovacao();
    const int item = AdrockDBRadioGroup1->ItemIndex();
    // Everything an earlier origin may have closed is opened first, and the limits of the present
    // one are applied afterwards, so the result does not depend on the origin chosen before.
    DBEdit2->setEnabled(true);
    b_cliente->setEnabled(true);
    DBEdit3->setEnabled(true);
    b_empenho->setEnabled(true);
    LiberaControle(DBEdit27, true);
    b_banco->setVisible(true);
    // The second origin item starts without a customer. The code is cleared only in edit, so
    // showing a stored title does not change it.
    if (item == 1 && editando())
        campo("CODIGO_CLIENTE").Clear();
    // The issuer is open for the second and third items whatever the setting says; for the others
    // the UTILIZA_EMITENTE_TITULO setting decides.
    const bool emitente = item == 1 || item == 2 || PegaConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0;
    LiberaControle(DBEdit14, emitente);
    b_emitente->setEnabled(emitente);
    Label40->setVisible(item == 2);
    DBText26->setVisible(item == 2);
    // The account box copies state and colour from the bank box, so this has to come after
    // LiberaControle has set that box, and the button in turn after the account box.
    DBEdit17->setEnabled(DBEdit27->isEnabled());
    setBackground(DBEdit17, DBEdit27->palette().color(QPalette::Base));
    b_conta_corrente->setEnabled(DBEdit17->isEnabled());
    // A new title moved off "D" leaves its emission window: its date locks
    // as if it had been shown so. The click runs before the group writes
    // its field, so the origin is written here first.
    if (editando() && item >= 0)
        campo("ORIGEM").SetAsString(AdrockDBRadioGroup1->Values().value(item));
    // Comes last because it depends on the origin just written to the title.
    AjustaDataEmissao();
}

}  // namespace zelva
