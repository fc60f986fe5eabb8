#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "platform/core/DateTime.h"

// The checks a purchase note's header passes before it is saved, in their
// order, over the header as it is posted; what they read of the database
// and of the header editor comes through FatosNotaEntrada, so the rules
// read alike from a screen, a test or a batch.
namespace zelva {

// The edit of the header editor a refusal sends the user back to; the
// first three stand on its page "Dados".
enum class CampoNotaEntrada { Nenhum, ModeloDocumento, NumeroNota, Serie, ChaveAcesso };

struct RecusaNotaEntrada {
    QString mensagem;
    bool aviso = false;  // a warning box; otherwise an error box
    CampoNotaEntrada campo = CampoNotaEntrada::Nenhum;
    bool abaDados = false;  // the page "Dados" shown first

    bool operator==(const RecusaNotaEntrada&) const = default;
};

// The header being posted. The checks fill the supplier's and the
// customer's codes from their CNPJ and may change or clear the cost object.
struct CabecalhoNotaEntrada {
    double sequencial = 0;
    QString modeloDocumento;
    QString numero;
    QString especie;
    QString serie;
    int empresa = 0;
    double fornecedor = 0;
    QString cgcFornecedor;
    std::optional<double> cliente;
    std::optional<QString> cgcCliente;  // null: none
    std::optional<TDateTime> emissao;
    std::optional<TDateTime> entrada;
    bool emissaoAlterada = false;
    std::optional<QString> empenho;
    std::optional<double> objetoCusto;
    std::optional<double> categoria;
    std::optional<double> categoriaAnterior;
    bool categoriaAlterada = false;
    QString chaveAcesso;
    QString ufClienteFornecedor;
};

// What the checks read besides the header.
class FatosNotaEntrada {
public:
    // The note as stored, with its NF-e, when it has one.
    struct NotaTransmitida {
        QString numeroGravado;
        double fornecedorGravado = 0;
        QString situacaoNfe;
        QString serieNfe;
        QString especieNfe;
        int empresaNfe = 0;
        int imprimeNotaDevolucao = 0;
    };
    [[nodiscard]] virtual std::optional<NotaTransmitida> NotaComNfe(double sequencial) = 0;
    // The code of the supplier or customer of that CNPJ (the first one); 0
    // when there is none.
    [[nodiscard]] virtual double FornecedorDoCnpj(const QString& cgc) = 0;
    [[nodiscard]] virtual double ClienteDoCnpj(const QString& cgc) = 0;
    // The header editor's validar_emissao_compra: the category checks the
    // emission against the purchase orders.
    [[nodiscard]] virtual bool ValidarEmissaoCompra() = 0;
    // Whether an order delivered on the note was issued after that day.
    [[nodiscard]] virtual bool OrdemEmitidaDepois(double sequencial, TDateTime emissao) = 0;
    // The sales orders the note returns, each with its earliest billing.
    struct PedidoDevolvido {
        QString numero;
        TDateTime faturamento;
    };
    [[nodiscard]] virtual std::vector<PedidoDevolvido> PedidosDevolvidos(double sequencial) = 0;
    // The header editor's plano_contas_unificado is 1.
    [[nodiscard]] virtual bool PlanoContasUnificado() = 0;
    // The header editor's verifica_conta_contabil for the commitment: the
    // ledger account it positions on, and the note's cost object as the
    // editor left it.
    struct ContaDoEmpenho {
        int possuiObjetoCusto = 0;
        int possuiCentroCusto = 0;
        double contaContabil = 0;
        std::optional<double> objetoCusto;
    };
    [[nodiscard]] virtual ContaDoEmpenho VerificaContaContabil(const std::optional<QString>& empenho,
                                                               const std::optional<double>& objetoCusto) = 0;
    // An active cost object the ledger account lists.
    [[nodiscard]] virtual bool ObjetoCustoDaConta(double contaContabil, double objetoCusto) = 0;
    // An active financial commitment that is a leaf ledger account of the
    // company or of the company it is a branch of.
    [[nodiscard]] virtual bool EmpenhoDaEmpresa(const QString& empenho, int empresa) = 0;
    // Of the new category and of the old one: whether it prints a return
    // note and whether it makes fixed assets.
    struct Categoria {
        int imprimeNotaDevolucao = 0;
        int controlePatrimonial = 0;
    };
    [[nodiscard]] virtual std::optional<std::pair<Categoria, Categoria>> Categorias(double nova, double antiga) = 0;
    // The header editor's access-key edit is enabled: the model asks for
    // the key.
    [[nodiscard]] virtual bool ChaveAcessoHabilitada() = 0;
    // The state's code at the tax authority: nothing when the state is not
    // registered, 0 when it has none.
    [[nodiscard]] virtual std::optional<int> CodigoOrgaoSefaz(const QString& uf) = 0;
    // The company's own CNPJ, which the key of a note the company issued
    // itself carries.
    [[nodiscard]] virtual QString CnpjEmpresa(int empresa) = 0;

protected:
    ~FatosNotaEntrada() = default;
};

// The first refusal of the checks, in their order; nothing when the header
// may be saved. Database errors of the reads travel on.
[[nodiscard]] std::optional<RecusaNotaEntrada> ValidaCabecalhoNotaEntrada(CabecalhoNotaEntrada& nota,
                                                                          FatosNotaEntrada& fatos);

}  // namespace zelva
