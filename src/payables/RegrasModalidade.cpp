/*
 * Judges a payment modality in two stages, one function for each. Both build a Passos over the
 * caller's context, read the record's columns through it and queue on it the columns to be
 * written. The helper etapa then returns that queue together with the first refusal found, or with
 * none. A refusal ends the checks but does not empty the queue, so the caller can receive writes
 * and a message at once. Most rules hang on the number of the paying bank, a few on the payee's
 * bank.
 */
#include "payables/RegrasModalidade.h"

#include "frame/text/CheckDigits.h"
#include "platform/core/Blank.h"
#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva {
namespace {

RecusaModalidade aviso(const QString& mensagem, const QString& foco = {}) { return {mensagem, false, foco}; }
RecusaModalidade erro(const QString& mensagem, const QString& foco = {}) { return {mensagem, true, foco}; }

// Turns the modality into a number, so "05" and "5" both match 5 in the bank lists. Text that is
// no number becomes -1, which is in none of those lists, so the payee check still runs for it.
int modalidadeInteira(const Passos& p)
{
    bool ok = false;
    const int codigo = p.modalidade().toInt(&ok);
    return ok ? codigo : -1;
}

bool entre(int valor, std::initializer_list<int> lista)
{
    for (int v : lista)
        if (v == valor)
            return true;
    return false;
}

// "1" or "2", the supplier's account kinds, as the PIX layouts write them.
void tipoContaPix(Passos& p)
{
    // Only the bare digits are rewritten: "1" becomes "01", while "01" or an empty value stays as
    // it is. Running this twice therefore does no harm.
    const QString tipo = p.texto(QStringLiteral("TIPO_CONTA"));
    if (tipo == QLatin1String("1") || tipo == QLatin1String("2"))
        p.atribui("TIPO_CONTA", QStringLiteral("0") + tipo);
}

// PIX transfer, modality 45. The key must fit its type before the presence of the other columns is
// looked at, so the more specific message comes first.
std::optional<RecusaModalidade> transferenciaPix(Passos& p, int banco)
{
    const bool tipoChave = !p.vazio(QStringLiteral("TIPO_CHAVE"));
    const QString chave = p.texto(QStringLiteral("CHAVE_PIX"));
    if (tipoChave && chave.isEmpty())
        return aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
    // For bank 341 the account kind is queued before the key is checked, so it is in the returned
    // steps even when the key is refused. Bank 237 queues it only after the key has passed.
    if (banco == 341)
        tipoContaPix(p);
    const QString tipo = p.texto(QStringLiteral("TIPO_CHAVE"));
    if (tipo == QLatin1String("02") && !chave.contains(u'@'))
        return erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."));
    // Only the length counts here: 11 characters for a CPF, 14 for a CNPJ. No check digit is
    // computed.
    if (tipo == QLatin1String("03") && chave.size() != 14 && chave.size() != 11)
        return erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."));
    if (banco == 237)
        tipoContaPix(p);
    // Catches what the first test lets through: a key given without its type. The bank changes
    // only the wording of the message.
    if (tipo.isEmpty() || p.vazio(QStringLiteral("FINALIDADE_DOC")))
        return aviso(banco == 237 ? QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço "
                                                   "são obrigatórios para a modalidade 45.\nFavor Verificar!")
                                  : QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                                   "para a modalidade 45.\nFavor Verificar!"));
    return std::nullopt;
}

// PIX by QR code, modality 47. The account kind is queued first, so a refusal for a missing column
// still returns that write.
std::optional<RecusaModalidade> qrCodePix(Passos& p, int banco)
{
    tipoContaPix(p);
    if (p.vazio(QStringLiteral("PIX_QRCODE")) || p.vazio(QStringLiteral("FINALIDADE_DOC")))
        return aviso(banco == 237 ? QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são "
                                                   "obrigatórios para a modalidade 47.\nFavor Verificar!")
                                  : QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                                                   "modalidade 47.\nFavor Verificar!"));
    return std::nullopt;
}

std::optional<RecusaModalidade> favorecido(const Passos& p, bool validar)
{
    return ValidaFavorecido(validar, p.texto(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")),
                            p.texto(QStringLiteral("TIPO_PESSOA_FAVORECIDO")), p.texto(QStringLiteral("CNPJ_CPF_FAVORECIDO")));
}

// A date column with no date: null, empty or the zero date.
bool semData(const Passos& p, const char* coluna)
{
    const QVariant v = p.valor(QString::fromLatin1(coluna));
    if (EmBranco(v))
        return true;
    bool ok = false;
    // A date stored as the number 0 counts as missing. A value that does not convert to a number
    // leaves ok false and so counts as a date.
    const double numero = v.toDouble(&ok);
    return ok && numero == 0;
}

// Reports only the first gap, in the order barcode, due date, payment date.
std::optional<RecusaModalidade> boletoObrigatorio(const Passos& p)
{
    if (p.vazio(QStringLiteral("CODIGO_BARRA_BOLETO")))
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (semData(p, "DATA_VENCIMENTO_BOLETO"))
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (semData(p, "DATA_PAGAMENTO_BOLETO"))
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    return std::nullopt;
}

// A null or non-numeric column reads as 0, which the value checks treat as no amount.
double numero(const Passos& p, const char* coluna) { return p.valor(QString::fromLatin1(coluna)).toDouble(); }

EtapaModalidade etapa(const Passos& p, std::optional<RecusaModalidade> recusa)
{
    return {p.lista(), std::move(recusa)};
}

}  // namespace

// Halves move away from zero: 0.125 gives 0.13 and -0.125 gives -0.13. Comparing rounded amounts
// keeps binary residue in sums of doubles from causing a refusal.
double ArredondaCentavos(double valor) { return rounded(valor, 2, Rounding::HalfAwayFromZero); }

std::optional<RecusaModalidade> ValidaFavorecido(bool validar, const QString& razaoSocial, const QString& tipoPessoa,
                                                 const QString& documento)
{
    // A name without a document does not leave here; it goes on and is refused below as an invalid
    // document. Only when both are blank is there no party to check.
    if (!validar || (razaoSocial.trimmed().isEmpty() && documento.trimmed().isEmpty()))
        return std::nullopt;
    if (tipoPessoa == QLatin1String("J")) {
        TCheckCGC cgc;
        cgc.CGC = documento;
        if (!cgc.Valid() || documento.trimmed().isEmpty())
            return erro(QStringLiteral("CNPJ do Favorecido inválido !"));
    } else {
        // Any person type other than "J" lands here, an empty one included. A blank document is
        // refused whatever Valid answers.
        TCheckCPF cpf;
        cpf.CPF = documento;
        if (!cpf.Valid() || documento.trimmed().isEmpty())
            return erro(QStringLiteral("CPF do Favorecido inválido !"));
    }
    return std::nullopt;
}

EtapaModalidade VerificaFavorecidoModalidade(const ContextoModalidade& contexto, bool validarDocumento)
{
    Passos p(contexto);
    const auto banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const int modalidade = modalidadeInteira(p);
    std::optional<RecusaModalidade> recusa;
    // A missing bank becomes -1 and falls to the default, which checks nothing. Bank 756 also has
    // no case here: its payee is checked in VerificaValoresModalidade.
    switch (banco.value_or(-1)) {
    case 237:
        if (modalidade == 45)
            recusa = transferenciaPix(p, 237);
        else if (modalidade == 47)
            recusa = qrCodePix(p, 237);
        // Bank 237 checks PIX before the payee and bank 341 the payee before PIX, which decides
        // the message shown when both are wrong.
        if (!recusa)
            recusa = favorecido(p, validarDocumento);
        break;
    case 399:
        // Purpose 22 exempts the payee. An empty or non-numeric purpose converts to 0, so the
        // check runs.
        if (p.texto(QStringLiteral("FINALIDADE_DOC")).toInt() != 22)
            recusa = favorecido(p, validarDocumento);
        break;
    case 1:
        // The lists for banks 1, 275, 409 and 341 name the modalities exempt from the payee check;
        // every other one is checked.
        if (!entre(modalidade, {11, 16, 17, 18, 21, 22, 23, 24}))
            recusa = favorecido(p, validarDocumento);
        break;
    case 275:
        if (!entre(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27}))
            recusa = favorecido(p, validarDocumento);
        break;
    case 409:
        if (!entre(modalidade, {5, 6, 7}))
            recusa = favorecido(p, validarDocumento);
        break;
    case 341:
        if (!entre(modalidade, {16, 17, 18, 19, 22, 25, 27, 28}))
            recusa = favorecido(p, validarDocumento);
        if (!recusa && modalidade == 45)
            recusa = transferenciaPix(p, 341);
        else if (!recusa && modalidade == 47)
            recusa = qrCodePix(p, 341);
        break;
    default: break;
    }
    return etapa(p, recusa);
}

EtapaModalidade VerificaValoresModalidade(const ContextoModalidade& contexto, const TotaisModalidade& t)
{
    Passos p(contexto);
    const double valor = numero(p, "VALOR");
    // What the title's modalities would add up to after this post. With a total of 1000, 300
    // already settled and a new value of 250, an insertion gives 950. Editing a row that held 200
    // gives 750, because its old value is already in the total.
    double total = t.valorTotal - t.valorBaixado + valor;
    if (!contexto.insercao)
        total -= t.valorAnterior;
    if (ArredondaCentavos(total) > ArredondaCentavos(t.valorLiquido))
        return etapa(p, aviso(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), QStringLiteral("DBEdit1")));

    const QVariant bancoFavorecido = p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const double documento = ArredondaCentavos(numero(p, "VALOR_DOCUMENTO"));
    // The boleto's amount may match any one of the title's three amounts. Zero means no amount was
    // read, and payee bank 33 is exempt.
    if (!MesmoBanco(bancoFavorecido, 33) && documento > 0 && documento != ArredondaCentavos(t.valorTitulo)
        && documento != ArredondaCentavos(t.valorAberto) && documento != ArredondaCentavos(t.valorAtualizado))
        return etapa(p, aviso(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                             "digitável do Boleto. Verifique!"),
                              QStringLiteral("DBComboBox1")));

    if (MesmoBanco(bancoFavorecido, 237) && p.modalidade() == QLatin1String("31")) {
        const QString conta = p.texto(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
        // Punctuation is refused before the digits are computed, since both digits are derived
        // from the text of the agency and the account.
        if (conta.contains(u'.') || conta.contains(u'-'))
            return etapa(p, aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                                  + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!")));
        p.atribui("DIGITO_AGENCIA_FORNECEDOR", CalculaDigitoModulo11(p.texto(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"))));
        p.atribui("DIGITO_CONTA_FORNECEDOR", CalculaDigitoModulo11(conta));
    }

    const auto pagador = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    // The checks above need only the payee's bank; everything below depends on the paying bank, so
    // its absence ends the stage here.
    if (!pagador)
        return etapa(p, erro(QStringLiteral("É necessário informar o Banco! ")));
    const int banco = *pagador;
    const auto favorecidoBanco = CodigoBanco(bancoFavorecido);
    // An unknown payee bank is an empty optional, which differs from any number. It is therefore
    // refused where the same bank is required, but passes the rule below that requires different
    // banks.
    if (banco == 409 && p.em({"02", "03", "04"}) && favorecidoBanco != 409)
        return etapa(p, aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                                             "409-Unibanco!.")));
    if (banco == 399) {
        if (p.em({"01", "02", "05", "07", "34", "30"}) && favorecidoBanco != banco)
            return etapa(p, aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do "
                                                 "mesmo banco")));
        if (p.em({"03", "31"}) && favorecidoBanco == banco)
            return etapa(p, aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de "
                                                 "bancos diferentes")));
    }
    // Outside modalities 11, 30 and 31 a barcode left in the record is cleared for bank 33.
    if (banco == 33 && !p.em({"11", "30", "31"}))
        p.limpa({"CODIGO_BARRA_BOLETO"});
    if (banco == 237 && t.leiaute == QLatin1String("CNAB 240")) {
        if (p.vazio(QStringLiteral("CODIGO_BANCO")))
            p.atribui("CODIGO_BANCO", banco);
        if (p.modalidade() == QLatin1String("11"))
            if (auto r = boletoObrigatorio(p))
                return etapa(p, r);
    }
    // Unlike bank 237 above, these rules do not depend on the layout, and the payee is checked
    // before anything is filled in.
    if (banco == 756) {
        if (auto r = favorecido(p, t.validarDocumento))
            return etapa(p, r);
        if (p.vazio(QStringLiteral("CODIGO_BANCO")))
            p.atribui("CODIGO_BANCO", banco);
        if (p.modalidade() == QLatin1String("11"))
            if (auto r = boletoObrigatorio(p))
                return etapa(p, r);
        // The tax reference and INSS parameters belong to modality 16 alone; values left from an
        // earlier choice of modality are cleared.
        if (p.modalidade() != QLatin1String("16"))
            p.limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                     "ID_PARAMETRO_PAGAMENTO_INSS"});
    }
    return etapa(p, std::nullopt);
}

}  // namespace zelva
