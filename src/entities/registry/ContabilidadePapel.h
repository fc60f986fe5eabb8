#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva {

class TQuery;

// What sets the accounting of one role apart from another's: the customer
// and the supplier keep their ledger account, one per company and the
// analytic account the database makes under a synthetic one alike, over
// their own tables, parameters and package. Every name below is a constant
// of the program, never input.
struct ContabilidadePapel {
    const char* tela;               // the screen tag, "/*PRG#4358*/"
    const char* telaCategoria;      // and the accounts-by-category dialog's
    const char* contasDoPapel;      // the accounts released for the role
    const char* criaAnalitica;      // the flag of ZELVA_FIS.PARAMETROS
    const char* tipoClassificacao;  // its classification type column
    const char* pacote;             // "ZELVA_FIS.pkg_parametro_cliente"
    const char* existeConta;        // the package's function of the company's account
    const char* insereAnalitica;    // and its procedure of the analytic account
    const char* parametroCodigo;    // the procedure's name of the role's code
    const char* papel;              // as the parameters' tab names the role
    // The procedure's block commits the connection's transaction, the
    // record written before it with it.
    bool confirmaAnalitica;
};

extern const ContabilidadePapel kContabilidadeCliente;
extern const ContabilidadePapel kContabilidadeFornecedor;

// The companies of a company's group (:EMPRESA), as the accounting
// parameters are read for it.
[[nodiscard]] QString GrupoDaEmpresa();
// The last-level accounts released for the role (alias CT); the
// per-company search offers inactive ones too, which the row's post then
// refuses by name.
[[nodiscard]] QString ContaListadaParaPapel(const ContabilidadePapel& p);
// The accounts the role may be given: those, active.
[[nodiscard]] QString ContaDoPapel(const ContabilidadePapel& p);

// Whether any account may be given to the role (of the company, when not 0).
[[nodiscard]] bool PossuiContasDoPapel(const ContabilidadePapel& p, int empresa);
// The description of the account with the number that the role may be
// given, of any company; Null when there is none.
[[nodiscard]] QVariant DescricaoContaDoPapel(const ContabilidadePapel& p, const QString& numero);
// The role's account search: description, number and classification of
// the accounts it may be given, by a word of the description.
[[nodiscard]] QString PesquisaContaDoPapel(const ContabilidadePapel& p);

// The analytic account: whether the parameters of the company's group ask
// for it, whether the role has its account for the company or any tied.
[[nodiscard]] bool UtilizaContaAnaliticaAutomatica(const ContabilidadePapel& p, int empresa);
[[nodiscard]] QString ExisteContaContabilPapel(const ContabilidadePapel& p, int empresa, const QVariant& codigo);
[[nodiscard]] QString ExisteContaVinculadaPapel(const ContabilidadePapel& p, int empresa, const QVariant& codigo);
// The synthetic accounts of the parameters' types (:EMPRESA), by a word.
[[nodiscard]] QString PesquisaContaSintetica(const ContabilidadePapel& p);
// The type check of a synthetic account: passes without a parameter or with
// its type, else warns naming both types.
[[nodiscard]] bool VerificaTipoClassificacaoConta(const ContabilidadePapel& p, const QString& tipo, int empresa);
// The description of the synthetic account typed; a refusal is warned,
// then `falha` runs and the step stops silently.
QString VerificaContaSintetica(const ContabilidadePapel& p, const QString& texto, int empresa,
                               const std::function<void()>& falha);
void InsereContaAnalitica(const ContabilidadePapel& p, int empresa, const QVariant& codigo, const QVariant& sintetica);

// The per-company accounts. The company's name when it exists and has a
// chart; Null otherwise.
[[nodiscard]] QVariant RazaoSocialComPlano(const ContabilidadePapel& p, const QVariant& empresa);
// The account of exactly that company with the number: key, description,
// whether active, whether it has children; released for the role when asked.
[[nodiscard]] std::vector<QVariant> ContaDaEmpresa(const ContabilidadePapel& p, const QVariant& empresa,
                                                   const QString& numero, bool doPapel);
// The account's checks, the same when a column is left and when the row is
// posted (an error and a silent stop); its key and description then go
// into the row.
void AceitaContaDaEmpresa(TQuery& q, const std::vector<QVariant>& conta);
// The searches of the per-company grid: the companies with a chart, and the
// accounts of the row's company (:EMPRESA) released for the role.
[[nodiscard]] QString PesquisaEmpresaComPlano(const ContabilidadePapel& p);
[[nodiscard]] QString PesquisaContaDaEmpresa(const ContabilidadePapel& p);

// The accounts by category. A row of company :EMPRESA may take that
// company's accounts and those of the companies it is the branch of, whose
// chart it books on (alias CT).
[[nodiscard]] QString EscopoEmpresa();
// The row's account in that scope released for the role: key, whether
// active, whether it has children; nothing when there is none.
[[nodiscard]] std::vector<QVariant> ContaDaCategoria(const ContabilidadePapel& p, const QString& numero, int empresa);
// The description of the active account in that scope, released or not;
// Null when there is none.
[[nodiscard]] QVariant DescricaoContaNoEscopo(const ContabilidadePapel& p, const QString& numero, int empresa);
// Whether the user may use the company and it has a chart.
[[nodiscard]] bool EmpresaPermitidaComPlano(const ContabilidadePapel& p, const QVariant& empresa);
// The searches: the companies the user may use with a chart; the active
// last-level accounts of the scope (:EMPRESA) released for the role.
[[nodiscard]] QString PesquisaEmpresaPermitida(const ContabilidadePapel& p);
[[nodiscard]] QString PesquisaContaDaCategoria(const ContabilidadePapel& p);

}  // namespace zelva
