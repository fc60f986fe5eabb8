#include "bankfiles/records/pagfor/PagforRegistros.h"

#include <cmath>

#include "bankfiles/records/RegistroFixo.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "frame/text/TextRoutines.h"

namespace zelva::pagfor {

using remessa::Caractere;
using remessa::MaiusculasSemAcentos;
using remessa::PercentualCentavos;
using remessa::Primeiros;
using remessa::RegistroFixo;
using remessa::SemAcentosMaiusculas;
using remessa::UmaDe;
using remessa::Vazio;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(QLatin1String(campo)); }
std::int64_t valor(const FonteCampos& f, const char* campo) { return f.Valor(QLatin1String(campo)).cents(); }

bool banco237(const FonteCampos& item) { return texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 237; }

// Oracle keeps an empty text as null.
bool nulo(const FonteCampos& f, const char* campo) { return f.Nulo(QLatin1String(campo)) || texto(f, campo).isEmpty(); }

struct Pessoa {
    QString tipo, cpf, cnpj, nome;
    bool fornecedor = true;  // with address and postal code
    QString endereco, cep;
};

Pessoa pessoaPaga(const FonteCampos& item, PessoaPaga quem)
{
    Pessoa p;
    if (quem == PessoaPaga::FavorecidoOuFornecedor && !nulo(item, "RAZAO_SOCIAL_FAVORECIDO")) {
        p.tipo = texto(item, "TIPO_PESSOA_FAVORECIDO");
        p.cpf = texto(item, "CPF_FAVORECIDO");
        p.cnpj = texto(item, "CNPJ_FAVORECIDO");
        p.nome = texto(item, "RAZAO_SOCIAL_FAVORECIDO");
        p.fornecedor = false;
        return p;
    }
    p.tipo = texto(item, "TIPO_PESSOA");
    p.cpf = texto(item, "CPF_FORNECEDOR");
    p.cnpj = texto(item, "CGC_FORNECEDOR");
    p.nome = texto(item, "RAZAO_SOCIAL_FORNECEDOR");
    p.endereco = texto(item, "ENDERECO_FORNECEDOR");
    p.cep = texto(item, "CEP_FORNECEDOR");
    return p;
}

}  // namespace

ValoresPagfor ValoresItemPagfor(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresPagfor v;
    v.bruto = valor(item, "VALOR_BRUTO");
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO");
    const bool titulo = texto(item, "TIPO") == QStringLiteral("D");
    if (titulo) {
        std::int64_t e = 0, m = 0, a = 0, d = 0;
        const std::int64_t despesas = valor(item, "DESPESAS");
        const std::int64_t multa = valor(item, "MULTA");
        if (despesas != 0)
            e = despesas;
        if (item.Numero(QStringLiteral("DIAS_ATRASO")) > 0) {
            if (e == 0) {
                e = multa;
                m = valor(item, "VALOR_MORA");
            } else if (multa > 0) {
                m = multa;
            } else if (item.Valor(QStringLiteral("MORA_DIARIA")) > Currency()) {
                m = valor(item, "VALOR_MORA");
            }
        }
        const std::int64_t abatimento = valor(item, "ABATIMENTO");
        if (abatimento > 0)
            a = abatimento;

        const double pagamento = std::trunc(dataPagamento);
        // An amount, or a percentage when TIPO_DESCONTO is "P".
        const Currency percentual = item.Valor(QStringLiteral("DESCONTO"));
        const std::int64_t desconto = texto(item, "TIPO_DESCONTO") == QStringLiteral("P")
                                          ? PercentualCentavos(v.bruto, percentual)
                                          : percentual.cents();
        const double vencimento = std::trunc(item.Data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
        const Currency diario = item.Valor(QStringLiteral("DESCONTO_DIARIO"));
        const bool aplicaDiario = vencimento >= pagamento && diario > Currency();
        const std::int64_t descontoDiario =
            aplicaDiario ? (diario * std::int64_t(vencimento - pagamento)).cents() : 0;
        const bool noPrazo = std::trunc(item.Data(QStringLiteral("DATA_DESCONTO1"))) >= pagamento;
        if (a == 0) {
            if (noPrazo)
                a = desconto;
            d = descontoDiario;
        } else if (noPrazo && percentual > Currency()) {
            d = desconto;
        } else {
            d = descontoDiario;
        }
        v.descontos = a + d;
        v.acrescimos = e + m;
        if (modalidade == QStringLiteral("31") && item.Valor(QStringLiteral("VALOR_DOCUMENTO")) == Currency())
            v.acrescimos = v.descontos = 0;
    }
    if (!titulo)
        v.documento = 0;
    else if (modalidade == QStringLiteral("31"))
        v.documento = valor(item, "VALOR_DOCUMENTO");
    else
        v.documento = v.bruto - v.acrescimos + v.descontos;
    return v;
}

QStringList VerificaItemPagfor(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    const bool b237 = banco237(item);
    const bool contaVazia = Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")
                            || Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE");
    const QString verifiqueConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (UmaDe(modalidade, {u"03", u"07", u"08", u"31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        rejeicoes << QStringLiteral("Código banco fornecedor incorreto!");
    if (modalidade == QStringLiteral("31") && b237 && contaVazia)
        rejeicoes << verifiqueConta;
    if (modalidade == QStringLiteral("02")
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        rejeicoes << QStringLiteral("Verifique a Agencia e dígito da Agência!");
    if (UmaDe(modalidade, {u"01", u"05"}) && contaVazia)
        rejeicoes << verifiqueConta;
    if (UmaDe(modalidade, {u"03", u"07", u"08"})
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE")
            || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (modalidade == QStringLiteral("31") && b237 && Vazio(item, "CARTEIRA"))
        rejeicoes << QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (modalidade == QStringLiteral("31") && b237 && Vazio(item, "NOSSO_NUMERO"))
        rejeicoes << QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (const auto numeroTitulo = remessa::RejeicaoNumeroTitulo(item))
        rejeicoes << *numeroTitulo;
    rejeicoes << remessa::RejeicoesCodigoBarras(item);
    return rejeicoes;
}

QString RegistroHeaderPagfor(const FonteCampos& p, const QString& numeroPagamento, TDateTime gravacao)
{
    RegistroFixo r;
    r.Alfa(1, 1, QStringLiteral("0"));
    r.Num(2, 9, texto(p, "IDENTIFICACAO_EMPRESA"));
    r.Alfa(10, 10, QStringLiteral("2"));
    r.Num(11, 25, FormataNumero15(texto(p, "CNPJ_EMPRESA")));
    r.Alfa(26, 65, MaiusculasSemAcentos(Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 40)));
    r.Alfa(66, 67, QStringLiteral("20")).Alfa(68, 68, QStringLiteral("1"));
    r.Num(69, 73, numeroPagamento);
    r.Alfa(74, 78, QStringLiteral("00000"));
    r.Num(79, 86, remessa::DataAAAAMMDD(gravacao));
    r.Num(87, 92, remessa::HoraHHNNSS(gravacao));
    r.Brancos(93, 97).Brancos(98, 100).Brancos(101, 105);
    r.Alfa(106, 106, QStringLiteral("0"));
    r.Brancos(107, 180).Brancos(181, 260).Brancos(261, 494);
    r.Alfa(495, 500, QStringLiteral("000001"));
    return r.Texto();
}

QString RegistroTransacaoPagfor(const FonteCampos& item, const FonteCampos& parametro,
                                const QString& dataPagamentoArquivo, const ValoresPagfor& v, int contador,
                                PessoaPaga quem)
{
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO");
    const bool titulo = texto(item, "TIPO") == QStringLiteral("D");
    const bool transferencia = texto(item, "TIPO") == QStringLiteral("T");
    const bool b237 = banco237(item);
    const bool boleto237 = modalidade == QStringLiteral("31") && b237;
    const QString tipoDocumento = texto(item, "TIPO_DOCUMENTO");
    const Pessoa pessoa = pessoaPaga(item, quem);

    RegistroFixo r;
    r.Alfa(1, 1, QStringLiteral("1"));
    r.Alfa(2, 2, remessa::TipoPessoa(pessoa.tipo));
    // The query gives the CPF already laid out in 15 positions.
    if (pessoa.tipo == QStringLiteral("F"))
        r.Livre(3, 17, pessoa.cpf);
    else
        r.Num(3, 17, FormataNumero15(pessoa.cnpj));
    r.Alfa(18, 47, MaiusculasSemAcentos(Primeiros(pessoa.nome, 30)));
    if (pessoa.fornecedor) {
        r.Alfa(48, 87, SemAcentosMaiusculas(Primeiros(pessoa.endereco, 40)));
        r.Num(88, 95, Primeiros(FormataNumero8(pessoa.cep), 8));
    } else {
        r.Brancos(48, 87);
        r.Num(88, 95, QStringLiteral("00000000"));
    }

    if (UmaDe(modalidade, {u"01", u"02", u"05"}))
        r.Num(96, 98, QStringLiteral("237"));
    else if (UmaDe(modalidade, {u"03", u"07", u"08", u"30", u"31"}))
        r.Num(96, 98, texto(item, "CODIGO_BANCO_FORNECEDOR"));
    else
        r.Omite(96, 98);

    if (UmaDe(modalidade, {u"01", u"03", u"05", u"07", u"08"}) || boleto237) {
        r.Num(99, 103, texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
        r.Alfa(104, 104, texto(item, "DIGITO_AGENCIA_FORNECEDOR"));
        r.Num(105, 117, texto(item, "CONTA_CORRENTE"));
        r.Alfa(118, 119, Primeiros(texto(item, "DIGITO_CONTA_CORRENTE").trimmed() + QStringLiteral("  "), 2));
    } else if (modalidade == QStringLiteral("02")) {
        r.Num(99, 103, texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
        r.Num(104, 104, texto(item, "DIGITO_AGENCIA_FORNECEDOR"));
        r.Zeros(105, 117).Brancos(118, 119);
    } else {
        r.Zeros(99, 103).Brancos(104, 104).Zeros(105, 117).Brancos(118, 119);
    }

    if (modalidade == QStringLiteral("30"))
        r.Alfa(120, 135, texto(item, "CODIGO_RASTREAMENTO").trimmed());
    else
        r.Alfa(120, 135, remessa::ChaveItem(item));
    r.Num(136, 138, boleto237 ? texto(item, "CARTEIRA") : QStringLiteral("000"));
    r.Num(139, 150, boleto237 ? texto(item, "NOSSO_NUMERO") : QString());
    r.Brancos(151, 165);
    r.Num(166, 173, texto(item, "DATA_VENCIMENTO"));
    r.Num(174, 181, texto(item, "DATA_EMISSAO"));
    r.Num(182, 189, !nulo(item, "DATA_DESCONTO") || v.descontos <= 0 ? texto(item, "DATA_DESCONTO")
                                                                    : texto(item, "DATA_VENCIMENTO"));
    r.Alfa(190, 190, QStringLiteral("0"));
    r.Num(191, 194, modalidade == QStringLiteral("31") ? texto(item, "FATOR_VENCIMENTO") : QString());
    r.Num(195, 204, transferencia ? std::int64_t(0) : v.documento);
    r.Num(205, 219, v.bruto);
    r.Num(220, 234, v.campoDesconto());
    r.Num(235, 249, v.campoAcrescimo());
    if (transferencia)
        r.Num(250, 251, QStringLiteral("01"));
    else if (modalidade == QStringLiteral("01"))
        r.Num(250, 251, tipoDocumento);
    else
        r.Num(250, 251, QStringLiteral("04"));
    const bool numeroTitulo = titulo && modalidade == QStringLiteral("01")
                              && (tipoDocumento == QStringLiteral("01") || tipoDocumento == QStringLiteral("03"));
    r.Num(252, 261, numeroTitulo ? RemoveAcentos(remessa::NumeroTituloLimpo(texto(item, "NUMERO_TITULO"))) : QString());
    r.Brancos(262, 263);
    r.Num(264, 265, modalidade);
    r.Num(266, 273, dataPagamentoArquivo);
    r.Brancos(274, 276);
    r.Alfa(277, 278, QStringLiteral("01"));
    r.Brancos(279, 288);
    r.Alfa(289, 289, modalidade == QStringLiteral("30") ? QStringLiteral("5") : QStringLiteral("0"));
    r.Alfa(290, 291, QStringLiteral("00"));
    r.Alfa(292, 295, texto(item, "HORA_CONSULTA_SALDO"));
    r.Brancos(296, 310).Brancos(311, 325).Brancos(326, 331).Brancos(332, 371).Brancos(372, 372).Brancos(373, 373);

    if (UmaDe(modalidade, {u"01", u"05"})) {
        r.Brancos(374, 413);
    } else if (modalidade == QStringLiteral("02")) {
        r.Alfa(374, 413, SemAcentosMaiusculas(Primeiros(texto(item, "INSTRUCAO"), 40)));
    } else if (UmaDe(modalidade, {u"03", u"07", u"08"})) {
        r.Alfa(374, 374, SemAcentosMaiusculas(Caractere(texto(item, "CAMPO_LIVRE"), 1)));
        r.Alfa(375, 380, QStringLiteral("000000"));
        r.Num(381, 382, texto(item, "FINALIDADE_DOC"));
        r.Num(383, 384, texto(item, "TIPO_CONTA_TITULO_PAGAR"));
        r.Brancos(385, 413);
    } else if (modalidade == QStringLiteral("31")) {
        r.Alfa(374, 398, remessa::Maiusculas(Primeiros(texto(item, "CAMPO_LIVRE"), 25)));
        r.Livre(399, 399, Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1));
        r.Livre(400, 400, Caractere(texto(item, "CODIGO_INDICE"), 1));
        r.Brancos(401, 413);
    } else if (modalidade == QStringLiteral("30") && !b237) {
        r.Alfa(374, 398, SemAcentosMaiusculas(Primeiros(texto(item, "CAMPO_LIVRE"), 25)));
        r.Alfa(399, 399, Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1));
        r.Alfa(400, 400, Caractere(texto(item, "MOEDA"), 1));
        r.Alfa(401, 402, texto(item, "RECONHECIMENTO_DIVIDA"));
        r.Alfa(403, 406, texto(item, "CODIGO_MOTIVO_ALEGACAO"));
        r.Brancos(407, 413);
    } else if (modalidade == QStringLiteral("30")) {
        r.Brancos(374, 413);
    } else {
        r.Omite(374, 413);
    }

    r.Alfa(414, 415, QStringLiteral("00"));
    r.Alfa(416, 450, RemoveAcentos(texto(item, "NUMERO_TITULO")).trimmed());
    r.Brancos(451, 472);
    r.Alfa(473, 477, texto(item, "ORIGEM") == QStringLiteral("L") ? QStringLiteral("00298") : QStringLiteral("00000"));
    r.Brancos(478, 478);
    r.Num(479, 479, UmaDe(modalidade, {u"01", u"05"}) ? texto(item, "TIPO_CONTA") : QStringLiteral("0"));
    r.Num(480, 486, texto(parametro, "CONTA_COMPLEMENTAR"));
    r.Brancos(487, 494);
    r.Num(495, 500, contador);
    return r.Texto();
}

QString RegistroTrailerPagfor(int quantidadeRegistros, std::int64_t totalCentavos, int sequencia)
{
    RegistroFixo r;
    r.Alfa(1, 1, QStringLiteral("9"));
    r.Num(2, 7, quantidadeRegistros);
    r.Num(8, 24, totalCentavos);
    r.Brancos(25, 494);
    r.Num(495, 500, sequencia);
    return r.Texto();
}

}  // namespace zelva::pagfor
