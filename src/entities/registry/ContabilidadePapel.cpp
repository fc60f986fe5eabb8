/*
 * Builds and runs the ledger account queries shared by the customer and supplier roles, with the
 * role's table, column and package names taken from a ContabilidadePapel. Functions returning
 * QString mostly give SQL text whose named binds the caller must fill, while the others run their
 * query and return values. Small fragments (GrupoDaEmpresa, ContaListadaParaPapel, EscopoEmpresa)
 * are joined into larger statements, so the alias CT and the bind :EMPRESA must keep their names
 * throughout. Checks that refuse an account show a message and then abort the running step.
 */
#include "entities/registry/ContabilidadePapel.h"

#include "entities/registry/ContaContabilRegras.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

// The header's extern declaration is what lets other sources link to this constant; a const at
// namespace scope is otherwise local to its source file. With confirmaAnalitica true,
// InsereContaAnalitica ends its block with a commit.
const ContabilidadePapel kContabilidadeCliente{.tela = "/*PRG#4358*/",
                                               .telaCategoria = "/*PRG#8208*/",
                                               .contasDoPapel = "ZELVA_FIS.CONTA_CONTABIL_CLIENTE",
                                               .criaAnalitica = "CRIAR_CONTA_ANALIT_CLIENTE",
                                               .tipoClassificacao = "TIPO_CLASSIFICACAO_CLIENTE",
                                               .pacote = "ZELVA_FIS.pkg_parametro_cliente",
                                               .existeConta = "existe_conta_contabil_cliente",
                                               .insereAnalitica = "insere_conta_analitica_cliente",
                                               .parametroCodigo = "codigo_cliente",
                                               .papel = "Cliente",
                                               .confirmaAnalitica = true};

// The supplier's analytic account is written inside the entity's
// transaction, as its other satellites are: a commit here would make the
// supplier record and the entity's pending changes permanent before the
// entity detail saves them.
const ContabilidadePapel kContabilidadeFornecedor{.tela = "/*PRG#4371*/",
                                                  .telaCategoria = "/*PRG # 4372*/",
                                                  .contasDoPapel = "ZELVA_FIS.CONTA_CONTABIL_FORNECEDOR",
                                                  .criaAnalitica = "CRIAR_CONTA_ANALIT_FORNECEDOR",
                                                  .tipoClassificacao = "TIPO_CLASSIFICACAO_FORNEC",
                                                  .pacote = "ZELVA_FIS.pkg_parametro_fornecedor",
                                                  .existeConta = "existe_conta_contabil_fornec",
                                                  .insereAnalitica = "insere_conta_analitica_fornec",
                                                  .parametroCodigo = "codigo_fornecedor",
                                                  .papel = "Fornecedor",
                                                  .confirmaAnalitica = false};

namespace {

QString texto(const char* nome) { return QString::fromLatin1(nome); }

// Goes right after SELECT, so the statement text itself names the screen it came from; the
// trailing blank keeps it apart from the column list.
QString tag(const ContabilidadePapel& p) { return texto(p.tela) + u' '; }

QString tagCategoria(const ContabilidadePapel& p) { return texto(p.telaCategoria) + u' '; }

// The parameter rows of the company's group that ask for the role's
// analytic accounts.
QString parametrosDoGrupo(const ContabilidadePapel& p)
{
    // Starts at FROM, so each caller puts its own column list in front, and brings in :EMPRESA
    // through GrupoDaEmpresa, which must then be bound.
    return QStringLiteral(" FROM ZELVA_FIS.PARAMETROS P WHERE P.") + texto(p.criaAnalitica)
           + QStringLiteral(" = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA IN ") + GrupoDaEmpresa();
}

QString funcaoDoPacote(const ContabilidadePapel& p, const QString& funcao)
{
    // For the customer and existeConta this gives "SELECT
    // ZELVA_FIS.pkg_parametro_cliente.existe_conta_contabil_cliente(:p_codigo_empresa, :p_codigo)
    // FROM ZELVA.dual". The arguments go by position, so their order matters and the bind names
    // need only match the callers' lists.
    return QStringLiteral("SELECT ") + texto(p.pacote) + u'.' + funcao
           + QStringLiteral("(:p_codigo_empresa, :p_codigo) FROM ZELVA.dual");
}

}  // namespace

QString GrupoDaEmpresa()
{
    // Yields the head company's codes: if FILIAL ties branch 5 to company 2, both 5 and 2 give 2.
    // A company found on neither side of FILIAL gives an empty set, and the parameter queries then
    // find no row.
    return QStringLiteral(
        "(SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F"
        "  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA OR F.CODIGO_EMPRESA = :EMPRESA)");
}

QString ContaListadaParaPapel(const ContabilidadePapel& p)
{
    return QStringLiteral(
               "ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL) = 0"
               " AND CT.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM ")
           + texto(p.contasDoPapel) + u')';
}

QString ContaDoPapel(const ContabilidadePapel& p)
{
    // A null ATIVA counts as active, here and in the other checks of that column.
    return QStringLiteral("NVL(CT.ATIVA, 1) = 1 AND ") + ContaListadaParaPapel(p);
}

bool PossuiContasDoPapel(const ContabilidadePapel& p, int empresa)
{
    return PegaValorConsulta(QStringLiteral("SELECT ") + tag(p)
                                 + QStringLiteral("COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE ") + ContaDoPapel(p)
                                 + QStringLiteral(" AND (:EMPRESA = 0 OR CT.CODIGO_EMPRESA = :EMPRESA)"),
                             {{QStringLiteral("EMPRESA"), empresa}})
               .toInt()
           > 0;
}

QVariant DescricaoContaDoPapel(const ContabilidadePapel& p, const QString& numero)
{
    // The role's conditions go in as the extra filter beside the number. No company takes part, so
    // the same number in two companies matches both.
    return PegaValorCampo(QStringLiteral("ZELVA_FIS.CONTA_CONTABIL CT"), QStringLiteral("CT.DESCRICAO"),
                          QStringLiteral("CT.CONTA"), ContaDoPapel(p), numero);
}

QString PesquisaContaDoPapel(const ContabilidadePapel& p)
{
    return QStringLiteral("SELECT ") + tag(p)
           + QStringLiteral(
               "DISTINCT CT.DESCRICAO \"Descrição\", CT.CONTA \"Conta\","
               " CT.CLASSIFICACAO \"Classificação\" FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE ")
           + ContaDoPapel(p) + QStringLiteral(" AND CT.DESCRICAO LIKE :WordSearch ORDER BY CT.CLASSIFICACAO");
}

bool UtilizaContaAnaliticaAutomatica(const ContabilidadePapel& p, int empresa)
{
    return PegaValorConsulta(QStringLiteral("SELECT ") + tag(p) + QStringLiteral("COUNT(*)") + parametrosDoGrupo(p),
                             {{QStringLiteral("EMPRESA"), empresa}})
               .toInt()
           > 0;
}

QString ExisteContaContabilPapel(const ContabilidadePapel& p, int empresa, const QVariant& codigo)
{
    // The package's answer is passed on as text, and a null answer becomes an empty string.
    return PegaValorConsulta(funcaoDoPacote(p, texto(p.existeConta)),
                             {{QStringLiteral("p_codigo_empresa"), empresa}, {QStringLiteral("p_codigo"), codigo}})
        .toString();
}

QString ExisteContaVinculadaPapel(const ContabilidadePapel& p, int empresa, const QVariant& codigo)
{
    // This function has the same name in both packages, so it is written here and not kept in
    // ContabilidadePapel.
    return PegaValorConsulta(funcaoDoPacote(p, QStringLiteral("Existe_Conta_Vinculada")),
                             {{QStringLiteral("p_codigo_empresa"), empresa}, {QStringLiteral("p_codigo"), codigo}})
        .toString();
}

QString PesquisaContaSintetica(const ContabilidadePapel& p)
{
    // Needs two binds, :EMPRESA for the parameters and :WordSearch for the description. The
    // company narrows the classification types and not the accounts, which may belong to any
    // company.
    return QStringLiteral("SELECT ") + tag(p)
           + QStringLiteral(
               "DISTINCT CT.DESCRICAO \"Descrição\", CT.CONTA \"Conta\", CT.CLASSIFICACAO \"Classificação\""
               "  FROM ZELVA_FIS.CONTA_CONTABIL CT"
               " WHERE ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL) = 1"
               "   AND NVL(CT.ATIVA, 1) = 1"
               "   AND CT.TIPO_CLASSIFICACAO IN (SELECT P.")
           + texto(p.tipoClassificacao) + parametrosDoGrupo(p)
           + QStringLiteral(") AND CT.DESCRICAO LIKE :WordSearch ORDER BY CT.CLASSIFICACAO");
}

bool VerificaTipoClassificacaoConta(const ContabilidadePapel& p, const QString& tipo, int empresa)
{
    // GROUP BY folds parameter rows of the group that agree on the type into one.
    const QVariant parametrizado =
        PegaValorConsulta(QStringLiteral("SELECT ") + tag(p) + QStringLiteral("P.") + texto(p.tipoClassificacao)
                              + parametrosDoGrupo(p) + QStringLiteral(" GROUP BY P.") + texto(p.tipoClassificacao),
                          {{QStringLiteral("EMPRESA"), empresa}});
    // An invalid variant means that no parameter row asks for analytic accounts, so there is
    // nothing to compare with. With "R" set and "D" given, the warning names "Receitas" and
    // "Despesas" and the result is false.
    if (!parametrizado.isValid() || parametrizado.toString() == tipo)
        return true;
    MessageDlg(MensagemTipoClassificacao(tipo, parametrizado.toString(), texto(p.papel)), mtWarning, {mbOK});
    return false;
}

QString VerificaContaSintetica(const ContabilidadePapel& p, const QString& numero, int empresa,
                               const std::function<void()>& falha)
{
    // The checks below read these columns by position: 0 description, 1 active, 2 has children, 3
    // type. The number is searched in any company, lowest account key first, and "1.234" is bound
    // as 1234.
    const std::vector<QVariant> conta = PegaLinhaConsulta(
        QStringLiteral("SELECT ") + tag(p)
            + QStringLiteral(
                "CT.DESCRICAO, NVL(CT.ATIVA, 1),"
                "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL), CT.TIPO_CLASSIFICACAO"
                "  FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CONTA = :CONTA ORDER BY CT.CODIGO_CONTA_CONTABIL"),
        {{QStringLiteral("CONTA"), NumeroDaConta(numero)}});
    const auto recusa = [&falha](const QString& aviso) {
        // The type check has already shown its own warning, so it passes an empty text to avoid a
        // second dialog.
        if (!aviso.isEmpty())
            MessageDlg(aviso, mtWarning, {mbOK});
        // Must run before Abort, which leaves by an exception and never returns here.
        falha();
        Abort();
    };
    // This test has to come first: the ones after it index into conta and rely on recusa not
    // returning for an empty row.
    if (conta.empty())
        recusa(QStringLiteral("Atenção! Conta não cadastrada."));
    if (conta[1].toInt() == 0)
        recusa(QStringLiteral("Atenção! Conta cadastrada e não ativa."));
    if (conta[2].toInt() == 0)
        recusa(QStringLiteral("Atenção! A conta não é Sintética."));
    if (!VerificaTipoClassificacaoConta(p, conta[3].toString(), empresa))
        recusa(QString());
    return conta[0].toString();
}

void InsereContaAnalitica(const ContabilidadePapel& p, int empresa, const QVariant& codigo, const QVariant& sintetica)
{
    // Used both in the block's text and to bind the value, so the two can't drift apart: for the
    // customer it is :codigo_cliente.
    const QString codigoParametro = texto(p.parametroCodigo);
    TQuery insere(QStringLiteral("Data_Base"));
    insere.SQL.Add(QStringLiteral("BEGIN"));
    insere.SQL.Add(QStringLiteral("  ") + texto(p.pacote) + u'.' + texto(p.insereAnalitica)
                   + QStringLiteral("(:codigo_empresa, :") + codigoParametro
                   + QStringLiteral(", :codigo_conta_sintetica);"));
    // Sits inside the block after the procedure call, so a procedure that raises never reaches the
    // commit.
    if (p.confirmaAnalitica)
        insere.SQL.Add(QStringLiteral("  commit;"));
    insere.SQL.Add(QStringLiteral("END;"));
    insere.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    insere.ParamByName(codigoParametro).SetValue(codigo);
    insere.ParamByName(QStringLiteral("codigo_conta_sintetica")).SetValue(sintetica);
    try {
        insere.ExecSQL();
    } catch (const EAbort&) {
        // Kept ahead of the general handler, so that a silent stop isn't wrapped into a visible
        // error message.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Ocorreu erro ao incluir Conta Contábil Automaticamente ") + u'\r'
                        + e.Message());
    }
}

QVariant RazaoSocialComPlano(const ContabilidadePapel& p, const QVariant& empresa)
{
    return PegaValorConsulta(
        QStringLiteral("SELECT ") + tag(p)
            + QStringLiteral("E.RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA E"
                             " WHERE E.CODIGO_EMPRESA = :EMPRESA AND EXISTS (SELECT 1 FROM"
                             " ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
        {{QStringLiteral("EMPRESA"), empresa}});
}

std::vector<QVariant> ContaDaEmpresa(const ContabilidadePapel& p, const QVariant& empresa, const QString& numero,
                                     bool doPapel)
{
    // The column order is a contract with AceitaContaDaEmpresa: 0 key, 1 description, 2 active, 3
    // has children. Inactive accounts and accounts with children are returned too, so that the
    // refusal can say what is wrong. The number is bound as typed, without NumeroDaConta.
    return PegaLinhaConsulta(
        QStringLiteral("SELECT ") + tag(p)
            + QStringLiteral(
                "CT.CODIGO_CONTA_CONTABIL, CT.DESCRICAO, NVL(CT.ATIVA, 1),"
                "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL)"
                "  FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_EMPRESA = :EMPRESA AND CT.CONTA = :CONTA")
            + (doPapel ? QStringLiteral(" AND CT.CODIGO_CONTA_CONTABIL IN (SELECT CODIGO_CONTA_CONTABIL FROM ")
                             + texto(p.contasDoPapel) + u')'
                       : QString()),
        {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CONTA"), numero}});
}

void AceitaContaDaEmpresa(TQuery& q, const std::vector<QVariant>& conta)
{
    const auto recusa = [](const QString& mensagem) {
        MessageDlg(mensagem, mtError, {mbOK});
        Abort();
    };
    // An empty row must be refused before the flags are indexed. The level is tested before the
    // active flag, so an inactive account with children is refused for its level.
    if (conta.empty())
        recusa(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    if (conta[3].toInt() > 0)
        recusa(QStringLiteral("A conta não é do último nível !"));
    if (conta[2].toInt() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    // Reached only when no check aborted, so a refused account leaves both columns of the row as
    // they were.
    defineCampo(q, "CODIGO_CONTA_CONTABIL", conta[0]);
    defineCampo(q, "DESCRICAO_CONTA", conta[1]);
}

QString PesquisaEmpresaComPlano(const ContabilidadePapel& p)
{
    return QStringLiteral("SELECT ") + tag(p)
           + QStringLiteral(
               "E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA E"
               " WHERE EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_EMPRESA = "
               "E.CODIGO_EMPRESA)");
}

QString PesquisaContaDaEmpresa(const ContabilidadePapel& p)
{
    // Built on ContaListadaParaPapel and not on ContaDoPapel, so inactive accounts are listed;
    // AceitaContaDaEmpresa refuses them afterwards.
    return QStringLiteral("SELECT ") + tag(p)
           + QStringLiteral(
               "CT.CONTA \"Código\", CT.CLASSIFICACAO \"Classificação\", CT.DESCRICAO \"Descrição\""
               "  FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_EMPRESA = :EMPRESA AND ")
           + ContaListadaParaPapel(p);
}

QString EscopoEmpresa()
{
    // The outer parentheses are needed because callers join this with AND, which binds tighter
    // than OR. Unlike GrupoDaEmpresa it includes the company itself: if 5 is a branch of 2, a row
    // of 5 sees accounts of 5 and 2, while a row of 2 doesn't see those of 5.
    return QStringLiteral(
        "(CT.CODIGO_EMPRESA = :EMPRESA OR CT.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F"
        " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
}

std::vector<QVariant> ContaDaCategoria(const ContabilidadePapel& p, const QString& numero, int empresa)
{
    // The columns are 0 key, 1 active, 2 has children, with no description, so this row doesn't
    // fit AceitaContaDaEmpresa, which reads position 3. If the number exists in several companies
    // of the scope, the lowest company code comes first, which needn't be the row's own company.
    return PegaLinhaConsulta(
        QStringLiteral("SELECT ") + tagCategoria(p)
            + QStringLiteral("CT.CODIGO_CONTA_CONTABIL, NVL(CT.ATIVA, 1),"
                             "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL)"
                             "  FROM ZELVA_FIS.CONTA_CONTABIL CT, ")
            + texto(p.contasDoPapel)
            + QStringLiteral(" CC WHERE CC.CODIGO_CONTA_CONTABIL = CT.CODIGO_CONTA_CONTABIL"
                             " AND CT.CONTA = :CONTA AND ")
            + EscopoEmpresa() + QStringLiteral(" ORDER BY CT.CODIGO_EMPRESA"),
        {{QStringLiteral("CONTA"), numero}, {QStringLiteral("EMPRESA"), empresa}});
}

QVariant DescricaoContaNoEscopo(const ContabilidadePapel& p, const QString& numero, int empresa)
{
    // Asks neither for release to the role nor for the last level, so a description found here
    // doesn't mean that the account may be used.
    return PegaValorConsulta(QStringLiteral("SELECT ") + tagCategoria(p)
                                 + QStringLiteral("CT.DESCRICAO FROM ZELVA_FIS.CONTA_CONTABIL CT"
                                                  " WHERE CT.CONTA = :CONTA AND NVL(CT.ATIVA, 1) = 1 AND ")
                                 + EscopoEmpresa() + QStringLiteral(" ORDER BY CT.CODIGO_EMPRESA"),
                             {{QStringLiteral("CONTA"), numero}, {QStringLiteral("EMPRESA"), empresa}});
}

bool EmpresaPermitidaComPlano(const ContabilidadePapel& p, const QVariant& empresa)
{
    // Sets the same two conditions as PesquisaEmpresaPermitida, so a typed company is held to what
    // the search offers. Change them together.
    return PegaValorConsulta(
               QStringLiteral("SELECT ") + tagCategoria(p)
                   + QStringLiteral(
                       "COUNT(*) FROM ZELVA_FIS.EMPRESA E"
                       " WHERE E.CODIGO_EMPRESA = :EMPRESA AND ZELVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
                       "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL CT"
                       "                WHERE CT.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
               {{QStringLiteral("EMPRESA"), empresa}})
               .toInt()
           > 0;
}

QString PesquisaEmpresaPermitida(const ContabilidadePapel& p)
{
    return QStringLiteral("SELECT ") + tagCategoria(p)
           + QStringLiteral(
               "E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA E"
               " WHERE ZELVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
               "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_EMPRESA = "
               "E.CODIGO_EMPRESA)");
}

QString PesquisaContaDaCategoria(const ContabilidadePapel& p)
{
    // Inactive accounts and those with children are filtered out here, while ContaDaCategoria
    // returns them with their flags for the caller to judge. The caller binds :EMPRESA, which
    // comes in through EscopoEmpresa.
    return QStringLiteral("SELECT ") + tagCategoria(p)
           + QStringLiteral(
               "CT.CONTA \"Conta Contábil\", CT.DESCRICAO \"Descrição\", CT.CLASSIFICACAO \"Classificação\""
               "  FROM ZELVA_FIS.CONTA_CONTABIL CT, ")
           + texto(p.contasDoPapel)
           + QStringLiteral(
               " CC WHERE CC.CODIGO_CONTA_CONTABIL = CT.CODIGO_CONTA_CONTABIL AND NVL(CT.ATIVA, 1) = 1"
               "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL) = 0 AND ")
           + EscopoEmpresa();
}

}  // namespace zelva
