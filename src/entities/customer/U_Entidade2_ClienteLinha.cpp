/*
 * Edits one product-line preference of a customer together with its list of refused SIF codes,
 * using two datasets that belong to the customer form. FormShow loads the list for the current
 * line. A typed code and one picked in the search both pass through dbCodigoLinhaExit, which
 * resolves it to the line's key and description. Adding or deleting a SIF code first goes through
 * gravaLinhaAntes, so that a pending line is saved before its list changes.
 */
#include "entities/customer/U_Entidade2_ClienteLinha.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace abas;

namespace {

constexpr int kContendo = 3;  // operator of the search dialog

// For an unknown code both members keep their defaults, an invalid QVariant and an empty string,
// and the caller tests for these.
struct TLinhaProduto {
    QVariant sequencial;
    QString descricao;
};

// Looks the line up by the code users type, CODIGO_LINHA, and returns the internal key
// SEQUENCIAL_LINHA with the description. Only the first row is read.
TLinhaProduto linhaDoCodigo(const QVariant& codigo)
{
    TQuery linha(QStringLiteral("Data_Base"));
    linha.SQL.Add(QStringLiteral("SELECT /*PRG#7833*/ SEQUENCIAL_LINHA, DESCRICAO FROM ZELVA_VEN.LINHA"
                                 " WHERE CODIGO_LINHA = :CODIGO_LINHA"));
    linha.ParamByName(QStringLiteral("CODIGO_LINHA")).SetValue(codigo);
    linha.Open();
    if (linha.IsEmpty())
        return {};
    // Fields are taken by position, so the column order of the SELECT must stay key first,
    // description second.
    return {linha.Fields(0).Value(), linha.Fields(1).AsString()};
}

}  // namespace

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid5(parent),
      Cliente(cliente),
      dbCodigoLinha(criaCampo<TDBEdit>(this, "dbCodigoLinha", &cliente.DS_Cliente_Linha, "CODIGO_LINHA")),
      psqLinha(new LookupButton(this, "psqLinha")),
      dbLbDescricao(criaCampo<TDBText>(this, "dbLbDescricao", &cliente.DS_Cliente_Linha, "DESCRICAO")),
      dbLimiteProducao(criaCampo<TDBEdit>(this, "dbLimiteProducao", &cliente.DS_Cliente_Linha, "LIMITE_DATA_PRODUCAO")),
      grpRestricaoSIF(new QGroupBox(QStringLiteral("Restrição SIF"), this)),
      dbgRestricaoSIF(grade(grpRestricaoSIF, "dbgRestricaoSIF", &cliente.DS_RestricaoSIFCliente,
                            {{"CODIGO_SIF", "SIF não Permitido (Lista Negra)", 220}})),
      b_addRestricao(botaoLista(grpRestricaoSIF, "b_addRestricao", QStringLiteral("&Adiciona"))),
      b_ExcluiRestricao(botaoLista(grpRestricaoSIF, "b_ExcluiRestricao", QStringLiteral("&Exclui")))
{
    setObjectName(QStringLiteral("F_Entidade2_ClienteLinha"));
    setWindowTitle(QStringLiteral("Preferências por Linha de Produto"));
    setDesignSize(QSize(520, 380));
    dbCodigoLinha->setMaximumWidth(80);
    dbLimiteProducao->setMaximumWidth(80);
    grpRestricaoSIF->setObjectName(QStringLiteral("grpRestricaoSIF"));
    // New rows are typed directly into the grid: b_addRestricaoClick only inserts an empty one and
    // moves the focus there.
    dbgRestricaoSIF->SetReadOnly(false);
    dbgRestricaoSIF->Columns[0].DisplayFormat = QStringLiteral("0");

    // Both edits share the exit handler and the search shortcut, so leaving the production limit
    // checks the line code again too.
    for (TDBEdit* edit : {dbCodigoLinha, dbLimiteProducao}) {
        edit->OnExit = [this](QObject* s) { dbCodigoLinhaExit(s); };
        AtalhoPesquisa(edit, psqLinha);
    }
    ConnectHandler(psqLinha, &QToolButton::clicked, this, [this] { psqLinhaClick(); });
    ConnectHandler(b_addRestricao, &QToolButton::clicked, this, [this] { b_addRestricaoClick(); });
    ConnectHandler(b_ExcluiRestricao, &QToolButton::clicked, this, [this] { b_ExcluiRestricaoClick(); });
    ligaLista(dbgRestricaoSIF, b_addRestricao, nullptr, b_ExcluiRestricao);

    auto* codigo = new QHBoxLayout;
    codigo->addWidget(dbCodigoLinha);
    codigo->addWidget(psqLinha);
    codigo->addWidget(dbLbDescricao, 1);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Linha"), codigo);
    campos->addRow(QStringLiteral("Dias máximo produção aceito"), dbLimiteProducao);
    grpRestricaoSIF->setLayout(listaComBotoes(dbgRestricaoSIF, {b_addRestricao, b_ExcluiRestricao}));
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addLayout(campos);
    // The stretch factor gives the spare height to the restriction list and not to the fields
    // above it.
    corpo->addWidget(grpRestricaoSIF, 1);
    FormCreate();
    FirstTabField = dbCodigoLinha;
}

void TF_Entidade2_ClienteLinha::FormShow()
{
    FirstTabField = dbCodigoLinha;
    TF_DetailGrid5::FormShow();
    TQuery& restricoes = Cliente.Q_RestricaoSIFCliente;
    // The list is closed and reopened so that its rows are fetched with the key of the line now
    // shown; the parameter must be set between the two calls.
    restricoes.Close();
    restricoes.ParamByName(QStringLiteral("ID_LINHA_CLIENTE"))
        .SetValue(Cliente.Q_Cliente_Linha.FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).Value());
    restricoes.Open();
}

// Resolves the code in the line record and fills in its description and key. It acts only while
// the line is being edited or inserted, and it may end in Abort, so callers should expect not to
// get control back.
void TF_Entidade2_ClienteLinha::dbCodigoLinhaExit(QObject*)
{
    TQuery& linhas = Cliente.Q_Cliente_Linha;
    if (!linhaEmEdicao(linhas))
        return;
    const TField& codigo = linhas.FieldByName(QStringLiteral("CODIGO_LINHA"));
    TField& descricao = linhas.FieldByName(QStringLiteral("DESCRICAO"));
    TField& sequencial = linhas.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"));
    // A blank code is accepted: one made only of spaces trims to empty, clears the description and
    // key, and shows no message.
    if (codigo.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        sequencial.Clear();
        return;
    }
    const TLinhaProduto linha = linhaDoCodigo(codigo.Value());
    descricao.SetAsString(linha.descricao);
    if (!linha.sequencial.isNull() && linha.sequencial.isValid())
        sequencial.SetValue(linha.sequencial);
    // The empty description is the sign of an unknown code. If 99 is not in LINHA, linhaDoCodigo
    // returns an empty result, the description is blanked and the warning appears.
    if (linha.descricao.isEmpty()) {
        MessageBox(QStringLiteral("Linha não cadastrada!"), QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
        // Focus returns to the code before Abort, since nothing after that call would run.
        dbCodigoLinha->setFocus();
        Abort();
    }
}

void TF_Entidade2_ClienteLinha::psqLinhaClick()
{
    if (!psqLinha->isEnabled())
        return;
    dbCodigoLinha->setFocus();
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant cliente = Cliente.qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // Binds the customer when the dialog opens its query, as the SQL is only handed over in the
    // Open call below.
    pesquisa.Query.BeforeOpen = [cliente](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente); };
    // Clears the hook even if Open throws, so the next user of the dialog does not inherit this
    // parameter.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("SELECT /*PRG#7833*/ L.CODIGO_LINHA \"Linha\", L.DESCRICAO \"Descrição\""
                       "  FROM ZELVA_VEN.LINHA L"
                       " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.LINHA_CLIENTE LC"
                       "                    WHERE LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA"
                       "                      AND LC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"),
        1, 2, kContendo, pgWordSearch, QStringLiteral("Linha"));
    if (!codigo.isValid() || codigo.isNull())
        return;
    TQuery& linhas = Cliente.Q_Cliente_Linha;
    // The line must be in edit before the code is written, or dbCodigoLinhaExit would skip the
    // lookup.
    if (!linhaEmEdicao(linhas))
        linhas.Edit();
    linhas.FieldByName(QStringLiteral("CODIGO_LINHA")).SetValue(codigo);
    dbCodigoLinhaExit(dbCodigoLinha);
}

// Saves a pending line before its restrictions change, since those are selected by the line's
// ID_LINHA_CLIENTE. With nothing pending it does nothing. If Grava throws, neither Altera nor the
// caller's change to the list is reached.
void TF_Entidade2_ClienteLinha::gravaLinhaAntes()
{
    if (!linhaEmEdicao(Cliente.Q_Cliente_Linha))
        return;
    Grava();
    Altera();
}

void TF_Entidade2_ClienteLinha::b_addRestricaoClick()
{
    if (!b_addRestricao->isEnabled())
        return;
    gravaLinhaAntes();
    // The new row is left open for the user to type the SIF code; it is not posted here.
    Cliente.Q_RestricaoSIFCliente.Insert();
    dbgRestricaoSIF->SetFocusedColumn(0);
    // isVisibleTo asks whether the grid would show once this form does, so the test also works
    // before the form is on screen.
    if (dbgRestricaoSIF->isEnabled() && dbgRestricaoSIF->isVisibleTo(this))
        dbgRestricaoSIF->setFocus();
}

void TF_Entidade2_ClienteLinha::b_ExcluiRestricaoClick()
{
    if (!b_ExcluiRestricao->isEnabled())
        return;
    TQuery& restricoes = Cliente.Q_RestricaoSIFCliente;
    // Tested before gravaLinhaAntes, so a click with nothing to delete leaves the pending line
    // unsaved and still in edit.
    if (!restricoes.Active() || restricoes.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QString::fromUtf8(kCaptionAdvertencia),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    gravaLinhaAntes();
    excluiRegistroAtual(restricoes, {});
}

}  // namespace zelva

namespace {

// The first product line of demo customer 1001 (Bovinos, three SIF codes
// refused), as "Modifica" opens it.
class LinhaDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_ClienteLinha {
public:
    LinhaDemonstracao() : TF_Entidade2_ClienteLinha(*cliente)
    {
        // FormShow comes last because it reads ID_LINHA_CLIENTE from the current record, which
        // First has to select beforehand.
        cliente->Q_Cliente_Linha.First();
        cliente->Q_Cliente_Linha.Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_ClienteLinha,
             {.caption = "Preferências por Linha de Produto",
              .openedBy = "o botão \"Modifica\" da aba \"Preferências por Linha de Produto\" do cliente"},
             [] { return std::make_unique<LinhaDemonstracao>(); })
