#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

// What the supplier form and its bank-account dialog decide about a
// supplier's record and accounts: defaults, the payment rule and check,
// the reception modes, the sanitary rule and the purchase block. Pure.
namespace zelva {

// The columns of a new supplier record and their values; a company of
// country 5860 is subject to IVA retention.
[[nodiscard]] std::vector<std::pair<const char*, QVariant>> ValoresNovoFornecedor(int codigoPaisEmpresa);

// Which payment controls the payment form ('D', 'B', 'P') and the PIX key
// type ("01" to "05", empty for none) leave usable.
struct ControlesPagamento {
    bool banco = true;  // bank, its search, branch, account and their digits
    bool tipoChave = false;
    bool chave = false;
    bool desmarcaTipoChave = false;
};
[[nodiscard]] ControlesPagamento RegraPagamento(bool pix, const QString& tipoChave, bool chaveSoComTipo);

enum class CampoPagamento { Banco, Agencia, Conta, DigitoConta, TipoChave, Chave };

// The payment data a save checks: bank data for a deposit or a "Dados
// Bancários" key, the key for a PIX.
struct DadosPagamento {
    bool exigeBanco = false;
    bool pix = false;
    QString tipoChave = {};
    QString chave = {};
    QString banco = {};
    QString agencia = {};
    QString conta = {};
    QString digitoConta = {};
};
struct RecusaPagamento {
    QString mensagem;
    CampoPagamento campo;
};
// The supplier record's texts end most refusals with "!!"; the account
// dialog's with "!".
[[nodiscard]] std::optional<RecusaPagamento> VerificaPagamento(const DadosPagamento& dados, bool textosFornecedor);

// Leaving a PIX key box: an e-mail key without an at sign, or a CPF/CNPJ
// key whose trimmed length is neither 11 nor 14, is refused with its
// message; an empty key passes.
[[nodiscard]] std::optional<QString> RecusaChavePixNaSaida(const QString& tipoChave, const QString& chave);

// The reception modes, in the list's order: code (empty for none) and text.
struct FormaRecepcao {
    const char* codigo;
    const char* descricao;
};
[[nodiscard]] const std::vector<FormaRecepcao>& FormasRecepcao();
[[nodiscard]] QString DescricaoFormaRecepcao(const QString& codigo);
// What a change of mode clears.
struct ModelosRecepcao {
    bool limpaArquivo;
    bool limpaEtiqueta;
};
[[nodiscard]] ModelosRecepcao ModelosAposForma(const QString& codigo);

// The before-post refusals of reception and sanitary data, by the field
// they name.
enum class CampoRecepcao { ModeloArquivo, ModeloEtiqueta, OrgaoSanitario };
struct RecusaRecepcao {
    QString mensagem;
    CampoRecepcao campo;
};
[[nodiscard]] std::optional<RecusaRecepcao> VerificaRecepcao(const QString& forma, bool temModeloArquivo,
                                                             bool temModeloEtiqueta);
[[nodiscard]] std::optional<RecusaRecepcao> VerificaOrgaoSanitario(const QString& tipoFornecedor, const QString& sif,
                                                                   const QString& orgao);
// A sanitary agency without a SIF is dropped at save.
[[nodiscard]] bool LimpaOrgaoSanitario(const QString& sif, const QString& orgao);

// The purchase block is the latest history row: the type a new row takes
// and the block button's caption after a row of that type.
[[nodiscard]] QString ProximoTipoBloqueio(const QString& ultimoTipo);
[[nodiscard]] QString LegendaBloqueio(const QString& ultimoTipo);

}  // namespace zelva
