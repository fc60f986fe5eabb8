/*
 * Gives the carrier form's code fields their search buttons and descriptions, driven by one table
 * that pairs each edit with its button, record field and queries. ligaPesquisas wires the controls
 * by object name, so they must exist before it runs. A click opens the search and hands the chosen
 * code to the record with CodigoExit as the follow-up; leaving the edit runs the same CodigoExit.
 * That method reads the code back from QryTransportadora and writes the description into the same
 * record, so typed and searched codes share one path.
 */
#include <QEvent>
#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/roles/U_Entidade2_Transportadora.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

// What leaving a code does before it looks the description up.
enum class Saida {
    // Tabbing through the field of a browsed record then leaves its description untouched.
    SoEmEdicao,     // nothing while the record is browsed
    // CodigoExit calls editaRegistro before it reads or writes a field, even when the code was not
    // changed.
    EditaRegistro,  // a browsed record goes into edit mode
};

// One code of the carrier, its search and the description it names. The
// search is the single-choice dialog with the typed word (palavra) or the
// column dialog (colunas, with its default field and operator); the
// description is the first column of descricaoSql for :CODIGO.
struct PesquisaCodigoTransportadora {
    // Object name of the edit. It is both the key pesquisaDe matches and the name ligaPesquisas
    // searches for, so renaming the control means changing it here too.
    const char* edicao;
    const char* botao;
    // Field of QryTransportadora that holds the code; CodigoExit reads it instead of the edit's
    // text.
    const char* campo;
    const char* pesquisaSql;
    // Column of pesquisaSql that holds the code, counted from 1. The bank search selects the name
    // first and the code second, so it sets 2.
    int resultado = 1;
    // Must fit the SQL: the searches that leave this false filter on :WordSearch, while those that
    // set it have no such parameter. campoPadrao and operador are read only when it is true.
    bool colunas = false;
    int campoPadrao = 2;
    int operador = 3;
    const char* descricao = "";
    // An explicit null makes descricaoSql() build the query from kEmpenhosPagar, as the ledger
    // account entry does; the default empty text would be used as it stands.
    const char* descricaoSql = "";
    Saida saida = Saida::SoEmEdicao;
    // Told when the code names nothing; none: the description is just
    // cleared.
    const char* naoLocalizado = nullptr;
    // Shown instead of an empty description.
    const char* nenhum = nullptr;
    // Has an effect only together with naoLocalizado, because CodigoExit returns before reaching
    // it when there is no message.
    bool aborta = false;
};

// Shared by the search and the description of the ledger account, so a typed code passes the same
// filters as a searched one: active entries whose account has no children. The whole select list
// must stay on the first line, and the text must end inside the WHERE clause, because
// descricaoSql() cuts at the first line break and appends a condition.
const char* const kEmpenhosPagar =
    "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\"\n"
    "  FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G, ZELVA_FIS.CONTA_CONTABIL CC\n"
    " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "   AND CC.CONTA = E.CODIGO_EMPENHO\n"
    "   AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n";

// clang-format off
const PesquisaCodigoTransportadora kPesquisas[] = {
    {.edicao = "edtGerente", .botao = "sbGerente", .campo = "CODIGO_GERENTE",
     .pesquisaSql = "SELECT /*PRG # 6003*/ CODIGO_ENTIDADE \"Código\", NOME \"Nome\", CPF_CNPJ \"CPF\"\n"
                    "  FROM ZELVA_VEN.ENTIDADE WHERE TIPO_ENTIDADE = 'F' ORDER BY NOME",
     .colunas = true,
     .descricao = "NOME_GERENTE",
     .descricaoSql = "SELECT E.NOME FROM ZELVA_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO AND TIPO_ENTIDADE = 'F'",
     .saida = Saida::EditaRegistro,
     .naoLocalizado = "ATENÇÃO! Gerente não localizado, por favor verifique!"},
    {.edicao = "edtSituacaoPisCofins", .botao = "sbSituacaoPisCofins", .campo = "SITUACAO_TRIBUTARIA_PIS_COFINS",
     .pesquisaSql = "SELECT /*PRG # 6003*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\"\n"
                    "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                    " WHERE OPERACAO = 'S' AND DESCRICAO LIKE :WordSearch ORDER BY CODIGO_SITUACAO_PIS_COFINS",
     .descricao = "DESC_SITUACAO_PIS_COFIS",
     .descricaoSql = "SELECT DESCRICAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                     " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND OPERACAO = 'S'",
     .saida = Saida::EditaRegistro},
    {.edicao = "edtCategoriaPedido", .botao = "sbCategoriaPedido", .campo = "SEQUENCIAL_CATEGORIA_PEDIDO",
     .pesquisaSql = "SELECT /*PRG # 6003*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\"\n"
                    "  FROM ZELVA_VEN.CATEGORIA_PEDIDO WHERE MANIFESTO_ELETRONICO = 1 ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO",
     .colunas = true,
     .descricao = "DESCRICAO_CATEGORIA_PEDIDO",
     .descricaoSql = "SELECT DESCRICAO FROM ZELVA_VEN.CATEGORIA_PEDIDO\n"
                     " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CODIGO AND MANIFESTO_ELETRONICO = 1",
     .naoLocalizado = "Categoria inválida ou não cadastrada.",
     .nenhum = "<Nenhuma>",
     .aborta = true},
    {.edicao = "edtCalculoFreteCompra", .botao = "sbCalculoFreteCompra", .campo = "ID_CALCULO_FRETE_COMPRA",
     .pesquisaSql = "SELECT /*PRG # 6003*/ DESCRICAO \"Descrição\", ID_CALCULO_FRETE \"Código\"\n"
                    "  FROM ZELVA_VEN.CALCULO_FRETE WHERE DESCRICAO LIKE :WordSearch",
     .resultado = 2,
     .descricao = "DESCRICAO_CALCULO_FRETE_COMPRA",
     .descricaoSql = "SELECT DESCRICAO FROM ZELVA_VEN.CALCULO_FRETE WHERE ID_CALCULO_FRETE = :CODIGO"},
    {.edicao = "edtCategoriaEntrada", .botao = "sbCategoriaEntrada", .campo = "SEQUENCIAL_CATEGORIA_ENTRADA",
     .pesquisaSql = "SELECT /*PRG # 6003*/ DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
                    "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE DESCRICAO LIKE :WordSearch",
     .resultado = 2,
     .descricao = "DESCRICAO_CATEGORIA",
     .descricaoSql = "SELECT DESCRICAO FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO"},
    {.edicao = "edtNaturezaDe", .botao = "sbNaturezaDe", .campo = "NATUREZA_OPERACAO_DE",
     .pesquisaSql = "SELECT /*PRG # 6003*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                    "  FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE NOME LIKE :WordSearch",
     .resultado = 2,
     .descricao = "NOME_NATUREZA_DE",
     .descricaoSql = "SELECT NOME FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO"},
    {.edicao = "edtNaturezaFe", .botao = "sbNaturezaFe", .campo = "NATUREZA_OPERACAO_FE",
     .pesquisaSql = "SELECT /*PRG # 6003*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                    "  FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE NOME LIKE :WordSearch",
     .resultado = 2,
     .descricao = "NOME_NATUREZA_FE",
     .descricaoSql = "SELECT NOME FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO"},
    {.edicao = "edtAutoTexto", .botao = "sbAutoTexto", .campo = "ID_AUTO_TEXTO",
     .pesquisaSql = "SELECT /*PRG # 6003*/ ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\"\n"
                    "  FROM ZELVA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 3 ORDER BY ATXT.ID_AUTO_TEXTO",
     .colunas = true, .operador = 2,
     .descricao = "DESCRICAO_AUTO_TEXTO",
     .descricaoSql = "SELECT NOME FROM ZELVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :CODIGO AND ID_PROCESSO_NOTIFICACAO = 3",
     .naoLocalizado = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
     .aborta = true},
    {.edicao = "edtEmpresaLocal", .botao = "sbEmpresaLocal", .campo = "EMPRESA_LOCAL_PAGAR",
     .pesquisaSql = "SELECT /*PRG # 6003*/ EM.CODIGO_EMPRESA \"Código\", EM.RAZAO_SOCIAL \"Descrição\"\n"
                    "  FROM ZELVA_FIS.EMPRESA EM ORDER BY EM.RAZAO_SOCIAL",
     .colunas = true,
     .descricao = "DESCRICAO_LOCAL_PAGAR",
     .descricaoSql = "SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO",
     .saida = Saida::EditaRegistro,
     .naoLocalizado = "ATENÇÃO! Empresa Local não localizada, por favor verifique!"},
    {.edicao = "edtEspecieTitulo", .botao = "sbEspecieTitulo", .campo = "CODIGO_ESPECIE",
     .pesquisaSql = "SELECT /*PRG # 6003*/ ET.CODIGO_ESPECIE \"Código\", ET.DESCRICAO \"Descrição\"\n"
                    "  FROM ZELVA_FIN.ESPECIE_TITULO ET ORDER BY ET.DESCRICAO",
     .colunas = true,
     .descricao = "DESCRICAO_ESPECIE_TITULO",
     .descricaoSql = "SELECT DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO",
     .saida = Saida::EditaRegistro,
     .naoLocalizado = "ATENÇÃO! Espécie do Título não localizada, por favor verifique!"},
    {.edicao = "edtContaContabil", .botao = "sbContaContabil", .campo = "CODIGO_EMPENHO_PAGAR",
     .pesquisaSql = nullptr,
     .colunas = true,
     .descricao = "DESCRICAO_EMPENHO",
     .descricaoSql = nullptr,
     .saida = Saida::EditaRegistro,
     .naoLocalizado = "ATENÇÃO! Conta Contábil não localizada, por favor verifique!"},
    {.edicao = "edtBancoCartao", .botao = "sbBancoCartao", .campo = "CODIGO_BANCO",
     .pesquisaSql = "SELECT /*PRG # 4371*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM ZELVA_FIN.Banco\n"
                    " WHERE nome like :WordSearch",
     .resultado = 2,
     .descricao = "DESCRICAO_BANCO",
     .descricaoSql = "SELECT NOME FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO"},
};
// clang-format on

QString pesquisaSql(const PesquisaCodigoTransportadora& p)
{
    return p.pesquisaSql ? QString::fromUtf8(p.pesquisaSql)
                         : QString::fromUtf8(kEmpenhosPagar) + QStringLiteral(" ORDER BY E.CODIGO_EMPENHO");
}

// Query that turns :CODIGO into a description, either the entry's own or one derived from the
// shared ledger account query.
QString descricaoSql(const PesquisaCodigoTransportadora& p)
{
    if (p.descricaoSql)
        return QString::fromUtf8(p.descricaoSql);
    const QString sql = QString::fromUtf8(kEmpenhosPagar);
    // Keeps the text from the first line break on and puts a new select list before it: the line
    // selecting code and description becomes "SELECT E.DESCRICAO", FROM and WHERE stay, and the
    // code condition follows the last filter.
    return QStringLiteral("SELECT E.DESCRICAO") + sql.mid(sql.indexOf(u'\n'))
           + QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO");
}

// Finds the entry by object name, so the widget serves only as a key. The reference points into
// the constant table and stays valid for the whole run.
const PesquisaCodigoTransportadora& pesquisaDe(const QWidget* codigo)
{
    for (const PesquisaCodigoTransportadora& p : kPesquisas)
        if (codigo->objectName() == QLatin1String(p.edicao))
            return p;
    // Reached when a control is wired to these handlers without having an entry in kPesquisas.
    throw Exception(QStringLiteral("O código %1 não tem pesquisa.").arg(codigo->objectName()));
}

// A search button works while its code can be typed in: the switches of
// the form disable the codes or make them read-only, and their buttons
// follow.
class BotaoSegueCodigo : public QObject {
public:
    // The button is the parent and deletes this object with itself. The state is also copied once
    // here, since no event announces the state the edit already has.
    BotaoSegueCodigo(QLineEdit* codigo, QToolButton* botao) : QObject(botao), m_codigo(codigo), m_botao(botao)
    {
        codigo->installEventFilter(this);
        segue();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt also sends EnabledChange to an edit when a container around it is enabled or
        // disabled, so switching a whole group or tab reaches the button too.
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
            segue();
        // The event is only observed; the edit still has to process it.
        return QObject::eventFilter(watched, event);
    }

private:
    void segue() { m_botao->setEnabled(m_codigo->isEnabled() && !m_codigo->isReadOnly()); }
    QLineEdit* m_codigo;
    QToolButton* m_botao;
};

}  // namespace

void TF_Entidade2_Transportadora::ligaPesquisas()
{
    for (const PesquisaCodigoTransportadora& p : kPesquisas) {
        auto* codigo = findChild<TDBEdit*>(QString::fromLatin1(p.edicao));
        auto* botao = findChild<LookupButton*>(QString::fromLatin1(p.botao));
        // Not stored, because the button owns it.
        new BotaoSegueCodigo(codigo, botao);
        // The lambdas capture the edit's pointer by value and not the table entry, which each
        // handler looks up again through pesquisaDe.
        ConnectHandler(botao, &QToolButton::clicked, this, [this, codigo] { PesquisaClick(codigo); });
        codigo->OnExit = [this, codigo](QObject*) { CodigoExit(codigo); };
    }
}

void TF_Entidade2_Transportadora::PesquisaClick(const QWidget* codigo)
{
    const PesquisaCodigoTransportadora& p = pesquisaDe(codigo);
    // The handlers take the edit as const because it is mainly a key; moving the focus needs the
    // mutable widget.
    auto* edicao = const_cast<QWidget*>(codigo);
    // An edit on a tab page that is not showing is not visible, so the focus is left where it is.
    if (edicao->isEnabled() && edicao->isVisible())
        edicao->setFocus();
    // Both dialogs receive the column to return; only the column dialog also takes the default
    // field and operator.
    const QVariant escolhido =
        p.colunas ? PesquisaGlobal5Aberta().Open(pesquisaSql(p), p.resultado, p.campoPadrao, p.operador, pgWordSearch)
                  : PesquisaCodigo(pesquisaSql(p), p.resultado, {}, true);
    // The exit goes along as a callback, so a chosen code gets its description and checks from the
    // same code as a typed one.
    PoeCodigoEscolhido(QryTransportadora, QString::fromLatin1(p.campo), escolhido,
                       [this, codigo] { CodigoExit(codigo); });
}

// Brings the description in line with the code in the record. A blank code clears both without any
// message, a known code sets its description, and an unknown code stays in its field while the
// description is cleared or replaced by the "none" text.
void TF_Entidade2_Transportadora::CodigoExit(const QWidget* codigo)
{
    const PesquisaCodigoTransportadora& p = pesquisaDe(codigo);
    if (p.saida == Saida::EditaRegistro)
        editaRegistro();
    else if (QryTransportadora.State() == dsBrowse)
        return;
    TField& descricao = campo(p.descricao);
    // For the order category this writes "<Nenhuma>", so the field shows that there is none; the
    // other entries get a null description.
    const auto semDescricao = [&] {
        if (p.nenhum)
            descricao.SetAsString(QString::fromUtf8(p.nenhum));
        else
            descricao.Clear();
    };
    auto* edicao = const_cast<QWidget*>(codigo);
    const QString valor = texto(p.campo).trimmed();
    // A code of only spaces trims to nothing and is stored as null. Returning here also spares a
    // blank code the tax check, the lookup and the Abort.
    if (valor.isEmpty()) {
        campo(p.campo).Clear();
        semDescricao();
        return;
    }
    // Only the PIS/COFINS code has a rule of its own. It runs before the lookup, and a refused
    // code is removed from the record and the focus returned to the edit.
    const bool tributaria = codigo == edtSituacaoPisCofins;
    if (tributaria && !ValidaSituacaoTributariaPisCofins()) {
        campo(p.campo).Clear();
        descricao.Clear();
        edicao->setFocus();
        return;
    }
    // Binds the field's own value, not the trimmed text, which serves only the blank test. A null
    // result counts as not found.
    const QVariant nome = PegaValorConsulta(descricaoSql(p), {{QStringLiteral("CODIGO"), campo(p.campo).Value()}});
    if (!nome.isNull()) {
        descricao.SetValue(nome);
        return;
    }
    semDescricao();
    // Entries without a message, such as the freight calculation or the bank, end here with just
    // an empty description.
    if (!p.naoLocalizado)
        return;
    MessageDlg(QString::fromUtf8(p.naoLocalizado), mtWarning, {mbOK});
    if (edicao->isEnabled() && edicao->isVisible())
        edicao->setFocus();
    // Comes last, after the message and the focus, since nothing below it would run. Of the
    // entries in the table, the order category and the auto text ask for it.
    if (p.aborta)
        Abort();
}

}  // namespace zelva
