#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "boletos/engine/zbTitulo.h"
#include "boletos/observation/ObservacaoBoleto.h"
#include "platform/core/DateTime.h"

// The boleto slip filled from a title of the boleto run, by the rules of
// its bank, portfolio and billing method. Pure: the run reads the rows and
// hands them over.
namespace zelva::boletos {

// One row of a statement by column name (upper case): its values and their
// text as the dataset gives it (what the homologation key and the slip's
// text fields take).
class LinhaBoleto {
public:
    void define(const QString& coluna, const QVariant& valor, const QString& texto);
    // A column the row does not have reads as null.
    [[nodiscard]] bool nulo(const QString& coluna) const;
    [[nodiscard]] QString texto(const QString& coluna) const;
    [[nodiscard]] double numero(const QString& coluna) const;
    // An amount column, exactly as the dataset holds it.
    [[nodiscard]] Currency quantia(const QString& coluna) const;
    [[nodiscard]] QVariant valor(const QString& coluna) const;
    // A date column, a day number whether the row holds one or a date.
    [[nodiscard]] TDateTime data(const QString& coluna) const;

private:
    QHash<QString, QVariant> m_valores;
    QHash<QString, QString> m_textos;
};

// What the fill reads besides the title row.
struct EntradaPreenchimento {
    // Q_DadosCedente: the assignor company (CEDENTE, CGC, ENDERECO, CEP,
    // BAIRRO, CIDADE, UF).
    LinhaBoleto dadosCedente;
    // Q_AgenciaBoleto: agencies and accounts of the charging and the
    // correspondent account.
    LinhaBoleto agencia;
    // Q_ParametrosFinanceiro's row, when the company has one.
    std::optional<LinhaBoleto> parametrosFinanceiro;
    // DESCONTO_ABATIMENTO_BOLETO of the sales parameters.
    int descontoAbatimentoBoleto = 0;
    // Q_Observacao_Banco: the observation (null when there is none) and
    // whether its placeholders take their long texts.
    QVariant observacaoBoleto;
    int gerarObsPadraoVariaveis = 0;
    // The title's values for the observation's placeholders.
    ValoresObservacao valoresObservacao;
    double codigoBanco = 0;
    QVariant bancoCorrespondente;
    QString nossoNumero;
    QString metodoFaturamento;
    QString calculoMora;
    int opcaoValor = 0;
    TDateTime agora = 0;
    // The form's hidden print button fills by the older rules: no bank
    // rules for the assignor's name and code, no 7-position flag, the
    // METODO_B lines without the protest line, the METODO_E lines for bank
    // 1 too and with the protest line first.
    bool botaoImpressao = false;
};

// What the fill leaves for the run besides the slip.
struct ResultadoPreenchimento {
    // The title's observation with its placeholders replaced; empty when
    // the account and bank have none.
    QString observacao;
    int observacaoValorAbatimento = 0;
    int observacaoDiasProtesto = 0;
    // The homologation check's inputs.
    QString postoAgencia;
    QString dadosAgenciaBoleto;
    QString observacaoBoleto;
};

// The bank whose observation the slip takes: the correspondent bank when
// there is one, else the title's.
[[nodiscard]] double BancoObservacao(const QVariant& bancoCorrespondente, double codigoBanco);

// Fills the slip (which starts from the design values the run gives it)
// from the title row. A non-numeric assignor code raises EConvertError.
[[nodiscard]] ResultadoPreenchimento PreencheBoleto(TzbTitulo& boleto, const LinhaBoleto& titulo,
                                                    const EntradaPreenchimento& entrada);

// The digits of a CPF or CNPJ zero-filled to at least 14; fifteen zeros
// when the text has no digit.
[[nodiscard]] QString FormataDocumentoAvalista(const QString& documento);

// The eight instruction lines recorded with a boleto: the observation's
// sentences when it has any text, else the first eight of the slip's
// instructions; each at most 70 characters.
[[nodiscard]] QStringList LinhasRegistroBoleto(const QString& observacao, const QStringList& instrucoes);

}  // namespace zelva::boletos
