// The customer form's code look-ups: a code typed or picked shows its
// description beside it; an unknown code shows none and is judged when the
// customer is saved. F3 in a code runs its search while the search button
// may be used.
#include <QScopeGuard>
#include <QToolButton>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Tipo_Tabela.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

// A code column of the customer and the reference row it names.
struct TConsultaCodigo {
    // The field of the customer query that holds the code; mostraDescricao() reads it and
    // poeCodigo() writes it.
    const char* codigo;
    const char* descricao;
    // Schema-qualified, because it goes as it stands into the look-up of PegaValorCampo().
    const char* tabela;
    const char* colunaDescricao;
    // The column of the reference table matched against the code. Its name may differ from the
    // customer's field: CODIGO_TIPO_CADASTRO of the customer is sought in the column CODIGO of
    // TIPO_CADASTRO.
    const char* colunaChave;
};

const TConsultaCodigo kRegiao{"SEQUENCIAL_REGIAO_VENDA", "DESCRICAO_REGIAO", "ZELVA_FIN.REGIAO_VENDA", "NOME",
                              "SEQUENCIAL_REGIAO_VENDA"};
const TConsultaCodigo kSituacao{"CODIGO_SITUACAO", "DESCRICAO_SITUACAO", "ZELVA_FIN.SITUACAO_CLIENTE", "DESCRICAO",
                                "CODIGO_SITUACAO"};
const TConsultaCodigo kSetor{"CODIGO_SETOR_ENTREGA", "DESCRICAO_SETOR_ENTREGA", "ZELVA_VEN.SETOR_ENTREGA", "DESCRICAO",
                             "CODIGO_SETOR_ENTREGA"};
// The key is CODIGO, not the ID_TIPO_CADASTRO by which the search of b_tipo_cadastroClick() joins
// its tables. That search returns T.CODIGO, so a picked and a typed code are looked up alike.
// Changing one side alone would make picked codes show no description.
const TConsultaCodigo kTipoCadastro{"CODIGO_TIPO_CADASTRO", "DESCRICAO_TIPO_CADASTRO", "ZELVA_FIN.TIPO_CADASTRO", "DESCRICAO",
                                    "CODIGO"};
const TConsultaCodigo kTipoTabela{"ID_TIPO_TABELA", "DESCRICAO_TIPO_TABELA", "ZELVA_VEN.TIPO_TABELA", "DESCRICAO",
                                  "ID_TIPO_TABELA"};
const TConsultaCodigo kTipoFaturamento{"ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO", "ZELVA_VEN.TIPO_FATURAMENTO",
                                       "DESCRICAO", "ID_TIPO_FATURAMENTO"};

// The exit of a code: while the customer is changed, the description of
// the code, or none.
void mostraDescricao(TQuery& cliente, const TConsultaCodigo& c)
{
    // Passing through the field of a customer that is merely being viewed must not write its
    // description, so nothing happens unless the query is in edit or insert.
    if (cliente.State() != dsEdit && cliente.State() != dsInsert)
        return;
    const TField& codigo = cliente.FieldByName(QString::fromLatin1(c.codigo));
    if (codigo.IsNull())
        return;
    const QVariant descricao = PegaValorCampo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.colunaDescricao),
                                              QString::fromLatin1(c.colunaChave), QString(), codigo.Value());
    TField& campo = cliente.FieldByName(QString::fromLatin1(c.descricao));
    // An unknown code is no error here: the description goes blank, the code stays in its field
    // and the user may move on.
    if (descricao.isNull() || !descricao.isValid())
        campo.Clear();
    else
        campo.SetValue(descricao);
}

bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

void TF_Entidade2_Cliente::ligaCodigos(std::initializer_list<TLigacaoCodigo> codigos)
{
    // The list lives no longer than the call, while the handlers live on. The two member pointers
    // are therefore copied into the lambdas; capturing m by reference would leave them pointing at
    // a row that is gone.
    for (const TLigacaoCodigo& m : codigos) {
        m.edit->OnExit = [this, saida = m.saida](QObject* s) { (this->*saida)(s); };
        ConnectHandler(m.botao, &QToolButton::clicked, this, [this, pesquisa = m.pesquisa] { (this->*pesquisa)(); });
        AtalhoPesquisa(m.edit, m.botao);
    }
}

void TF_Entidade2_Cliente::ligaConsultas()
{
    // One row for a code: its edit, its search button, the exit that shows the description and the
    // search that picks a code. The widgets must already exist, since ligaCodigos() sets OnExit
    // through the pointers at once. A new code also needs its exit to read the field from
    // qryCliente, because poeCodigo() runs that same exit after a pick.
    ligaCodigos({
        {dbeRegiaoVenda, sbPesquisaRegiao, &TF_Entidade2_Cliente::dbeRegiaoVendaExit, &TF_Entidade2_Cliente::sbPesquisaRegiaoClick},
        {DBESITUACAO, sbPesquisaSituacao, &TF_Entidade2_Cliente::DBESITUACAOExit, &TF_Entidade2_Cliente::sbPesquisaSituacaoClick},
        {DBEdit19, b_Setor, &TF_Entidade2_Cliente::DBEdit19Exit, &TF_Entidade2_Cliente::b_SetorClick},
        {DBEdit20, b_tipo_cadastro, &TF_Entidade2_Cliente::DBEdit20Exit, &TF_Entidade2_Cliente::b_tipo_cadastroClick},
        {DBETIPOTAB, b_tipo_tabela, &TF_Entidade2_Cliente::DBETIPOTABExit, &TF_Entidade2_Cliente::b_tipo_tabelaClick},
        {dbeTipoFaturamento, b_TipoFaturamento, &TF_Entidade2_Cliente::dbeTipoFaturamentoExit,
         &TF_Entidade2_Cliente::b_TipoFaturamentoClick},
        {edtRota, btnRota, &TF_Entidade2_Cliente::edtRotaExit, &TF_Entidade2_Cliente::btnRotaClick},
        {dbeJanelaEntrega, b_JanelaEntrega, &TF_Entidade2_Cliente::dbeJanelaEntregaExit,
         &TF_Entidade2_Cliente::b_JanelaEntregaClick},
    });
    ConnectHandler(b_cad_tipo_tabela, &QToolButton::clicked, this, [this] { b_cad_tipo_tabelaClick(); });
    // This button and the next one open no screen: they tell the user that the registration is not
    // available and leave the customer as it is.
    ConnectHandler(sbCadastroRegiao, &QToolButton::clicked, this,
                   [] { AvisaTelaNaoDisponivel(QStringLiteral("O cadastro de regiões de venda")); });
    ConnectHandler(sbCadastroSituacao, &QToolButton::clicked, this,
                   [] { AvisaTelaNaoDisponivel(QStringLiteral("O cadastro de situações de cliente")); });
}

// A code picked in a search: the customer in edit, the code stored, its
// exit run.
void TF_Entidade2_Cliente::poeCodigo(const char* campo, const QVariant& codigo, TDBEdit* edit)
{
    // Storing a value needs the query in edit. Edit() is called only when EmEdicao() says no, so
    // an edit or insert under way goes on with what was already typed.
    if (!EmEdicao())
        qryCliente.Edit();
    // The code goes into the query first, because the exits read it from qryCliente and not from
    // the edit. Run the other way round, the exit would describe the code that was there before.
    qryCliente.FieldByName(QString::fromLatin1(campo)).SetValue(codigo);
    // Storing the value from code does not move the focus, so the exit is called by hand. An exit
    // that refuses with Abort() leaves through here to the search that called.
    if (edit->OnExit)
        edit->OnExit(edit);
}

// sales region

void TF_Entidade2_Cliente::dbeRegiaoVendaExit(QObject*) { mostraDescricao(qryCliente, kRegiao); }

void TF_Entidade2_Cliente::sbPesquisaRegiaoClick()
{
    // Besides the click, F3 in the code leads here, so the state of the button is tested again.
    // This is what makes the permission set by VerificaPermissaoRegiaoVenda() hold for the
    // keyboard too.
    if (!sbPesquisaRegiao->isEnabled())
        return;
    dbeRegiaoVenda->setFocus();
    // The 2 names the result column, counted from 1: column 1 is the name shown, column 2 the code
    // returned. Swapping the columns of the SELECT without changing the number would store the
    // name as the code.
    const QVariant codigo = PesquisaPorPalavra(
        QStringLiteral(
            "SELECT /*PRG#4358*/ NOME \"Nome\", SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZELVA_FIN.REGIAO_VENDA"
            " WHERE NOME LIKE :WordSearch ORDER BY NOME"),
        2);
    if (!escolhido(codigo))
        return;
    // Noted before poeCodigo(), which itself puts the customer in edit. Asked afterwards,
    // EmEdicao() would no longer tell whether the pick opened the edit, and HabilitaSituacao() is
    // meant to run just in that case.
    const bool editava = EmEdicao();
    poeCodigo(kRegiao.codigo, codigo, dbeRegiaoVenda);
    if (!editava)
        HabilitaSituacao(Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
}

// Only a user allowed to change regions changes a customer's region; a new
// customer gets its first region from anyone.
bool TF_Entidade2_Cliente::VerificaPermissaoRegiaoVenda()
{
    // A null flag becomes 0 through NVL, and a user with no employee row gives an empty value,
    // which toInt() also turns into 0. Both count as not allowed. The user name is compared
    // without regard to case.
    const QVariant flag = PegaValorConsulta(
        QStringLiteral("SELECT NVL(ALTERAR_REGIAO_VENDA, 0) FROM ZELVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(:USUARIO)"),
        {{QStringLiteral("USUARIO"), PegaUsuario()}});
    // The state is read at the moment of the call. Controls opened for a new customer stay open
    // until this method runs again, so it has to be called anew when the customer goes from insert
    // to another state.
    const bool pode = flag.toInt() == 1 || qryCliente.State() == dsInsert;
    for (QWidget* w : std::initializer_list<QWidget*>{dbeRegiaoVenda, sbPesquisaRegiao, sbCadastroRegiao})
        w->setEnabled(pode);
    return pode;
}

// situation, sector, registration type, table type, billing type

void TF_Entidade2_Cliente::DBESITUACAOExit(QObject*) { mostraDescricao(qryCliente, kSituacao); }

void TF_Entidade2_Cliente::sbPesquisaSituacaoClick()
{
    if (!sbPesquisaSituacao->isEnabled())
        return;
    DBESITUACAO->setFocus();
    const QVariant codigo = PesquisaPorPalavra(
        QStringLiteral(
            "SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO \"Código\" FROM ZELVA_FIN.SITUACAO_CLIENTE"
            " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
        2);
    // A search closed without a choice leaves the customer untouched, not even put in edit.
    if (escolhido(codigo))
        poeCodigo(kSituacao.codigo, codigo, DBESITUACAO);
}

void TF_Entidade2_Cliente::DBEdit19Exit(QObject*) { mostraDescricao(qryCliente, kSetor); }

void TF_Entidade2_Cliente::b_SetorClick()
{
    if (!b_Setor->isEnabled())
        return;
    DBEdit19->setFocus();
    // As in the word searches, the first number is the result column: 2 is CODIGO_SETOR_ENTREGA.
    // This SELECT carries no :WordSearch of its own; the word search is asked for by pgWordSearch.
    const QVariant codigo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", CODIGO_SETOR_ENTREGA \"Código\" FROM ZELVA_VEN.SETOR_ENTREGA"),
        2, 1, 1, pgWordSearch);
    if (escolhido(codigo))
        poeCodigo(kSetor.codigo, codigo, DBEdit19);
}

void TF_Entidade2_Cliente::DBEdit20Exit(QObject*) { mostraDescricao(qryCliente, kTipoCadastro); }

// Only the registration types released to the user are offered.
void TF_Entidade2_Cliente::b_tipo_cadastroClick()
{
    if (!b_tipo_cadastro->isEnabled())
        return;
    DBEdit20->setFocus();
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QString usuario = PegaUsuario();
    // The query is opened inside Open(), so the parameter cannot be set beforehand from here; the
    // handler binds it at the moment the statement is about to run.
    pesquisa.Query.BeforeOpen = [usuario](TQuery& q) { q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario); };
    // Takes the handler off on every way out, an exception included. The next search through this
    // dialog, such as that of the delivery sectors, has no parameter USUARIO, and a handler left
    // behind would look for it.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    // DISTINCT keeps a type on one line when the user has more than one release row for it.
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("SELECT /*PRG#4358*/ DISTINCT T.DESCRICAO \"Descrição\", T.CODIGO \"Código\"\n"
                       "  FROM ZELVA_FIN.TIPO_CADASTRO T, ZELVA_FIN.TIPO_CADASTRO_USUARIO U\n"
                       " WHERE U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO AND U.USUARIO = :USUARIO"),
        2, 1, 1, pgWordSearch, QStringLiteral("Código"));
    if (escolhido(codigo))
        poeCodigo(kTipoCadastro.codigo, codigo, DBEdit20);
}

void TF_Entidade2_Cliente::DBETIPOTABExit(QObject*) { mostraDescricao(qryCliente, kTipoTabela); }

void TF_Entidade2_Cliente::b_tipo_tabelaClick()
{
    if (!b_tipo_tabela->isEnabled())
        return;
    DBETIPOTAB->setFocus();
    const QVariant codigo = PesquisaPorPalavra(
        QStringLiteral(
            "SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", ID_TIPO_TABELA \"Código\" FROM ZELVA_VEN.TIPO_TABELA"
            " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
        2);
    if (escolhido(codigo))
        poeCodigo(kTipoTabela.codigo, codigo, DBETIPOTAB);
}

void TF_Entidade2_Cliente::dbeTipoFaturamentoExit(QObject*) { mostraDescricao(qryCliente, kTipoFaturamento); }

void TF_Entidade2_Cliente::b_TipoFaturamentoClick()
{
    if (!b_TipoFaturamento->isEnabled())
        return;
    dbeTipoFaturamento->setFocus();
    const QVariant codigo =
        PesquisaPorPalavra(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", ID_TIPO_FATURAMENTO \"Código\" "
                                          "FROM ZELVA_VEN.TIPO_FATURAMENTO"
                                          " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
                           2);
    if (escolhido(codigo))
        poeCodigo(kTipoFaturamento.codigo, codigo, dbeTipoFaturamento);
}

// route and delivery window

// The route reads "<city> - <UF> - Km Rota <km>"; an unknown route is
// told, and its code stays for the save to judge.
void TF_Entidade2_Cliente::edtRotaExit(QObject*)
{
    if (!EmEdicao())
        return;
    TField& descricao = qryCliente.FieldByName(QStringLiteral("DESCRICAO_CIDADE_REGIAO"));
    // The exit works on the stored number, not on the text of the edit. A 0 is taken as no route:
    // the description is emptied and no warning is given.
    const int rota = qryCliente.FieldByName(QStringLiteral("ID_CIDADE_REGIAO")).AsInteger();
    if (rota == 0) {
        descricao.Clear();
        return;
    }
    const QVariant texto = PegaValorCampo(QStringLiteral("ZELVA_FIN.V_CIDADE_REGIAO"), QStringLiteral("DESCRICAO_CIDADE_REGIAO"),
                                          QStringLiteral("ID_CIDADE_REGIAO"), QString(), rota);
    if (escolhido(texto)) {
        descricao.SetValue(texto);
        return;
    }
    // Emptied before the message, so the text of the former route is not on the screen while the
    // user reads that the new one was not found. No Abort() follows, so the focus is free to move
    // on.
    descricao.Clear();
    MessageDlg(QStringLiteral("ATENÇÃO! Rota não localizado, por favor verifique!"), mtWarning, {mbOK});
}

void TF_Entidade2_Cliente::btnRotaClick()
{
    if (!btnRota->isEnabled())
        return;
    edtRota->setFocus();
    // Here the code is the first column, hence the result column 1 where the other searches of the
    // form pass 2.
    const QVariant rota = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ ID_CIDADE_REGIAO \"Código\", CIDADE \"Cidade\", UF \"UF\", KM_ROTA \"Km Rota\""
                       "  FROM ZELVA_FIN.V_CIDADE_REGIAO"),
        1, 2, 3, pgWordSearch);
    if (!escolhido(rota))
        return;
    poeCodigo("ID_CIDADE_REGIAO", rota, edtRota);
}

// An inactive or unknown window shows no description, without a word.
void TF_Entidade2_Cliente::dbeJanelaEntregaExit(QObject*)
{
    if (!EmEdicao())
        return;
    TField& descricao = qryCliente.FieldByName(QStringLiteral("DESCRICAO_JANELA_ENTREGA"));
    const TField& janela = qryCliente.FieldByName(QStringLiteral("ID_JANELA_ENTREGA"));
    // A customer without a window skips the look-up and falls into the same branch as an unknown
    // one. A window whose ATIVO is null counts as inactive. When a window is deactivated later,
    // the customer keeps its code, but the next exit in edit empties the description.
    const QVariant texto =
        janela.IsNull() ? QVariant()
                        : PegaValorCampo(QStringLiteral("ZELVA_VEN.JANELA_ENTREGA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("ID_JANELA_ENTREGA"), QStringLiteral("NVL(ATIVO, 0) = 1"), janela.Value());
    if (escolhido(texto))
        descricao.SetValue(texto);
    else
        descricao.Clear();
}

void TF_Entidade2_Cliente::b_JanelaEntregaClick()
{
    if (!b_JanelaEntrega->isEnabled())
        return;
    dbeJanelaEntrega->setFocus();
    // Offers windows under the same condition the exit applies, so a window picked here also finds
    // its description. The two conditions must be changed together.
    const QVariant janela = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", ID_JANELA_ENTREGA \"Código\" FROM ZELVA_VEN.JANELA_ENTREGA"
                       " WHERE NVL(ATIVO, 0) = 1"),
        2, 1, 1, pgWordSearch);
    if (escolhido(janela))
        poeCodigo("ID_JANELA_ENTREGA", janela, dbeJanelaEntrega);
}

// screens of other parts of the registry

void TF_Entidade2_Cliente::b_cad_tipo_tabelaClick()
{
    // Nothing comes back into the customer from that screen; a table type is still chosen by its
    // code or by the search.
    AbreTipoTabela();
}

}  // namespace zelva
