#include "bankfiles/records/cnab240/Cnab240Registros.h"

#include <cmath>

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/RegistroFixo.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "boletos/engine/zbCodigoBarra.h"
#include "frame/text/CheckDigits.h"
#include "frame/text/TextRoutines.h"

namespace zelva::cnab240 {

using remessa::Caractere;
using remessa::ChaveItem;
using remessa::DataDDMMAAAA;
using remessa::Maiusculas;
using remessa::MaiusculasSemAcentos;
using remessa::PercentualCentavos;
using remessa::Primeiros;
using remessa::RegistroFixo;
using remessa::SemAcentosMaiusculas;
using remessa::TipoPessoa;

namespace {

// "02" is written as 2: the text read as a number.
QString comoNumero(const QString& texto) { return QString::number(texto.trimmed().toLongLong()); }

std::int64_t valor(const FonteCampos& f, const char* campo) { return f.Valor(QLatin1String(campo)).cents(); }

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(QLatin1String(campo)); }

// Positions 1-17 of a detail record: bank, lote, "3", sequence, segment,
// and the movement fields that follow the letter.
RegistroFixo inicioDetalhe(const Detalhe& d, const QString& segmento)
{
    RegistroFixo r;
    r.Num(1, 3, d.codigoBanco).Num(4, 7, d.lote).Num(8, 8, QStringLiteral("3")).Num(9, 13, d.sequencia);
    r.Alfa(14, 14, segmento);
    return r;
}

// Positions 53-102 of the file and lote headers: the paying account and
// the company's name.
void contaEmpresa(RegistroFixo& r, const FonteCampos& p)
{
    const QString digitoConta = texto(p, "DIGITO_CONTA");
    r.Num(53, 57, Primeiros(texto(p, "CODIGO_AGENCIA"), 5));
    r.Alfa(58, 58, Caractere(texto(p, "DIGITO_AGENCIA"), 1));
    r.Num(59, 70, Primeiros(texto(p, "NUMERO_CONTA"), 12));
    r.Alfa(71, 71, Maiusculas(Caractere(digitoConta, 1)));
    r.Alfa(72, 72, Maiusculas(Caractere(digitoConta, 2)));
    r.Alfa(73, 102, MaiusculasSemAcentos(Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30)));
}

}  // namespace

ValoresItem ValoresItemCNAB240(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresItem v;
    v.bruto = valor(item, "VALOR_BRUTO");
    if (texto(item, "TIPO") == QStringLiteral("T"))
        return v;
    const double pagamento = std::trunc(dataPagamento);
    v.acrescimos = valor(item, "DESPESAS") + valor(item, "TAXA_BOLETO") + valor(item, "VALOR_MORA")
                   + valor(item, "MULTA");
    v.deducoes = valor(item, "ABATIMENTO");
    const Currency desconto = item.Valor(QStringLiteral("DESCONTO"));
    if (std::trunc(item.Data(QStringLiteral("DATA_DESCONTO1"))) >= pagamento) {
        if (texto(item, "TIPO_DESCONTO") != QStringLiteral("P"))
            v.deducoes += desconto.cents();
        else
            v.deducoes += PercentualCentavos(v.bruto, desconto);
    }
    const double vencimento = std::trunc(item.Data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    if (vencimento > pagamento) {
        const auto dias = std::int64_t(vencimento - pagamento);
        v.deducoes += (item.Valor(QStringLiteral("DESCONTO_DIARIO")) * dias).cents();
    }
    return v;
}

QString CodigoBarrasSegmentoJ(const FonteCampos& item)
{
    using remessa::CompletaEspacosDireita;
    using remessa::CompletaZerosEsquerda;
    const QString banco = CompletaZerosEsquerda(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const QString campoLivre = CompletaEspacosDireita(SemAcentosMaiusculas(texto(item, "CAMPO_LIVRE")), 25);
    if (item.Valor(QStringLiteral("VALOR_DOCUMENTO")) != Currency()) {
        return banco + QStringLiteral("9") + CompletaZerosEsquerda(Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1), 1)
               + CompletaZerosEsquerda(texto(item, "FATOR_VENCIMENTO"), 4)
               + CompletaZerosEsquerda(QString::number(valor(item, "VALOR_DOCUMENTO")), 10) + campoLivre;
    }
    const QString fator =
        boletos::CalcularFatorVencimento(item.Data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")));
    QString codigo = banco + QStringLiteral("90") + CompletaZerosEsquerda(fator, 4)
                     + CompletaZerosEsquerda(QString::number(valor(item, "VALOR_BRUTO")), 10) + campoLivre;
    codigo[4] = QChar(u'0' + CalculaDigitoCodigoBarras(codigo));
    return codigo;
}

std::optional<std::int64_t> PercentualReceitaBruta(std::int64_t brutoCentavos, std::int64_t receitaCentavos)
{
    if (receitaCentavos == 0)
        return std::nullopt;
    const std::int64_t numerador = brutoCentavos * 10000;
    std::int64_t q = numerador / receitaCentavos;
    std::int64_t resto = numerador % receitaCentavos;
    if (resto < 0)
        resto = -resto;
    const std::int64_t divisor = receitaCentavos < 0 ? -receitaCentavos : receitaCentavos;
    const bool negativo = (numerador < 0) != (receitaCentavos < 0);
    if (2 * resto > divisor || (2 * resto == divisor && q % 2 != 0))
        q += negativo ? -1 : 1;
    return q;
}

QString RegistroHeaderArquivo(const FonteCampos& p, const HeaderArquivo& h)
{
    RegistroFixo r;
    r.Num(1, 3, h.codigoBanco).Num(4, 7, QStringLiteral("0000")).Num(8, 8, QStringLiteral("0")).Brancos(9, 17);
    r.Num(18, 18, comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    r.Num(19, 32, Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    r.Alfa(33, 52, texto(p, "CODIGO_CONVENIO_PAGAMENTO"));
    contaEmpresa(r, p);
    r.Alfa(103, 132, MaiusculasSemAcentos(Primeiros(h.nomeBanco, 30)));
    r.Brancos(133, 142);
    r.Num(143, 143, QStringLiteral("1"));
    r.Num(144, 151, DataDDMMAAAA(h.gravacao));
    r.Num(152, 157, remessa::HoraHHNNSS(h.gravacao));
    r.Num(158, 163, h.numeroPagamento);
    r.Num(164, 166, h.versaoLeiaute);
    r.Num(167, 171, h.densidade);
    r.Alfa(172, 191, h.pix ? QStringLiteral("PIX") : QString());
    r.Brancos(192, 211).Brancos(212, 240);
    return r.Texto();
}

QString RegistroHeaderLote(const FonteCampos& p, const Lote& lote)
{
    RegistroFixo r;
    r.Num(1, 3, lote.codigoBanco).Num(4, 7, lote.numero).Num(8, 8, QStringLiteral("1"));
    r.Alfa(9, 9, QStringLiteral("C"));
    r.Num(10, 11, lote.finalidadeDoc).Num(12, 13, lote.modalidade).Num(14, 16, lote.versao);
    r.Brancos(17, 17);
    r.Num(18, 18, comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    r.Num(19, 32, Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    r.Num(33, 41, Primeiros(texto(p, "CODIGO_CONVENIO_PAGAMENTO"), 9)).Brancos(42, 52);
    contaEmpresa(r, p);
    r.Brancos(103, 142);
    r.Alfa(143, 172, MaiusculasSemAcentos(Primeiros(texto(p, "ENDERECO"), 30)));
    r.Brancos(173, 177).Brancos(178, 192);
    r.Alfa(193, 212, MaiusculasSemAcentos(Primeiros(texto(p, "CIDADE"), 20)));
    r.Num(213, 217, texto(p, "CEP"));
    r.Num(218, 220, texto(p, "COMPLEMENTO_CEP"));
    r.Alfa(221, 222, MaiusculasSemAcentos(Primeiros(texto(p, "UF"), 2)));
    if (lote.formaDebito)
        r.Num(223, 224, QStringLiteral("01"));
    else
        r.Brancos(223, 224);
    r.Brancos(225, 240);
    return r.Texto();
}

QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const QString digitoConta = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("A"));
    r.Num(15, 15, QStringLiteral("0")).Num(16, 17, QStringLiteral("00"));
    r.Num(18, 20, texto(item, "CODIGO_COMPENSACAO"));
    r.Num(21, 23, texto(item, "CODIGO_BANCO_FORNECEDOR"));
    r.Num(24, 28, texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
    r.Alfa(29, 29, Caractere(texto(item, "DIGITO_AGENCIA_FORNECEDOR"), 1));
    r.Num(30, 41, texto(item, "CONTA_CORRENTE"));
    r.Alfa(42, 42, Caractere(digitoConta, 1));
    r.Alfa(43, 43, Caractere(digitoConta, 2));
    r.Alfa(44, 73, MaiusculasSemAcentos(Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30)));
    r.Alfa(74, 93, ChaveItem(item));
    r.Num(94, 101, DataDDMMAAAA(d.dataPagamento));
    r.Alfa(102, 104, QStringLiteral("BRL"));
    r.Zeros(105, 119);
    r.Num(120, 134, v.bruto);
    r.Brancos(135, 154).Zeros(155, 162).Zeros(163, 177).Brancos(178, 217);
    r.Num(218, 219, texto(item, "COMP_TIPO_SERVICO"));
    r.Num(220, 224, texto(item, "FINALIDADE_DOC"));
    if (d.modalidade == QStringLiteral("41") || d.modalidade == QStringLiteral("43")) {
        const QString tipoConta = texto(item, "TIPO_CONTA_TITULO_PAGAR");
        const bool poupanca = tipoConta == QStringLiteral("02") || tipoConta == QStringLiteral("12");
        r.Alfa(225, 226, poupanca ? QStringLiteral("PP") : QStringLiteral("CC"));
    } else {
        r.Brancos(225, 226);
    }
    r.Brancos(227, 229).Num(230, 230, QStringLiteral("0")).Brancos(231, 240);
    return r.Texto();
}

QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const QString cep = FormataNumero8(texto(item, "CEP_FORNECEDOR"));
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("B"));
    r.Brancos(15, 17);
    r.Num(18, 18, TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.Num(19, 32, Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    r.Alfa(33, 62, SemAcentosMaiusculas(Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30)));
    r.Brancos(63, 67).Brancos(68, 82);
    r.Alfa(83, 97, SemAcentosMaiusculas(Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15)));
    r.Alfa(98, 117, SemAcentosMaiusculas(Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20)));
    r.Num(118, 122, cep.mid(0, 5));
    r.Alfa(123, 125, cep.mid(5, 3));
    r.Alfa(126, 127, Maiusculas(texto(item, "UF_FORNECEDOR")));
    r.Num(128, 135, DataDDMMAAAA(item.Data(QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"))));
    r.Num(136, 150, v.bruto);
    r.Num(151, 165, valor(item, "ABATIMENTO"));
    r.Num(166, 180, v.deducoes);
    r.Num(181, 195, valor(item, "VALOR_MORA"));
    r.Zeros(196, 210).Brancos(211, 225).Num(226, 226, QStringLiteral("0"));
    r.Num(227, 232, QStringLiteral("000000")).Brancos(233, 240);
    return r.Texto();
}

QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("J"));
    r.Num(15, 15, QStringLiteral("0")).Num(16, 17, QStringLiteral("00"));
    r.Num(18, 61, SemAcentosMaiusculas(CodigoBarrasSegmentoJ(item)));
    r.Alfa(62, 91, MaiusculasSemAcentos(Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30)));
    r.Num(92, 99, DataDDMMAAAA(item.Data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))));
    r.Num(100, 114, v.nominal());
    r.Num(115, 129, v.deducoes);
    r.Num(130, 144, v.acrescimos);
    r.Num(145, 152, DataDDMMAAAA(d.dataPagamento));
    r.Num(153, 167, v.bruto);
    r.Zeros(168, 182);
    r.Alfa(183, 202, ChaveItem(item));
    r.Brancos(203, 222);
    r.Num(223, 224, texto(item, "CODIGO_INDICE"));
    r.Brancos(225, 230).Brancos(231, 240);
    return r.Texto();
}

QString SegmentoJ52(const Detalhe& d, const FonteCampos& item)
{
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("J"));
    r.Brancos(15, 15).Num(16, 17, QStringLiteral("00")).Num(18, 19, QStringLiteral("52"));
    r.Num(20, 20, TipoPessoa(texto(item, "TIPO_PESSOA_PAGADOR")));
    r.Num(21, 35, Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_PAGADOR")), 15));
    r.Alfa(36, 75, SemAcentosMaiusculas(Primeiros(texto(item, "RAZAO_SOCIAL_PAGADOR"), 40)));
    r.Num(76, 76, TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.Num(77, 91, Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 15));
    r.Alfa(92, 131, SemAcentosMaiusculas(Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 40)));
    r.Num(132, 132, TipoPessoa(texto(item, "TIPO_PESSOA_SACADOR")));
    r.Num(133, 147, Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_SACADOR")), 15));
    r.Alfa(148, 187, SemAcentosMaiusculas(Primeiros(texto(item, "RAZAO_SOCIAL_SACADOR"), 40)));
    r.Brancos(188, 240);
    return r.Texto();
}

QString SegmentoO(const Detalhe& d, const FonteCampos& item)
{
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("O"));
    r.Num(15, 15, QStringLiteral("0")).Num(16, 17, QStringLiteral("00"));
    r.Alfa(18, 61, SemAcentosMaiusculas(Primeiros(texto(item, "CODIGO_BARRA_BOLETO"), 44)));
    r.Alfa(62, 91, MaiusculasSemAcentos(Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30)));
    r.Num(92, 99, DataDDMMAAAA(item.Data(QStringLiteral("DATA_VENCIMENTO_BOLETO"))));
    r.Num(100, 107, DataDDMMAAAA(item.Data(QStringLiteral("DATA_PAGAMENTO_BOLETO"))));
    r.Num(108, 122, valor(item, "VALOR_BRUTO"));
    r.Alfa(123, 142, ChaveItem(item));
    r.Alfa(143, 162, Primeiros(texto(item, "NOSSO_NUMERO"), 20));
    r.Brancos(163, 230).Brancos(231, 240);
    return r.Texto();
}

QString SegmentoW(const Detalhe& d, const FonteCampos& item)
{
    RegistroFixo r;
    r.Num(1, 3, Primeiros(d.codigoBanco, 3)).Num(4, 7, d.lote).Num(8, 8, QStringLiteral("3")).Num(9, 13, d.sequencia);
    r.Alfa(14, 14, QStringLiteral("W"));
    r.Num(15, 15, QStringLiteral("1")).Num(16, 16, QStringLiteral("1"));
    r.Brancos(17, 96).Brancos(97, 176);
    r.Num(177, 178, QStringLiteral("01"));
    r.Num(179, 187, Primeiros(texto(item, "NUMERO_LACRE_CONECT_SOCIAL"), 9));
    r.Num(188, 189, Primeiros(texto(item, "DIGITO_LACRE_CONECT_SOCIAL"), 2));
    r.Brancos(190, 240);
    return r.Texto();
}

QString SegmentoN(const Detalhe& d, const FonteCampos& item)
{
    const std::int64_t bruto = valor(item, "VALOR_BRUTO");
    const std::int64_t juros = valor(item, "VALOR_MORA") + valor(item, "VALOR_OUTRAS_ENTIDADES");
    RegistroFixo r = inicioDetalhe(d, QStringLiteral("N"));
    r.Num(15, 15, QStringLiteral("0")).Num(16, 17, QStringLiteral("00"));
    r.Alfa(18, 37, ChaveItem(item));
    r.Brancos(38, 57);
    r.Alfa(58, 87, MaiusculasSemAcentos(Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30)));
    r.Num(88, 95, DataDDMMAAAA(d.dataPagamento));
    r.Num(96, 110, bruto);
    r.Alfa(111, 116, Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 6));
    r.Num(117, 118, Primeiros(texto(item, "TIPO_CONTRIBUINTE"), 2));
    r.Num(119, 132, Primeiros(ApenasNumeros(texto(item, "ID_CONTRIBUINTE")), 14));
    r.Alfa(133, 134, Primeiros(d.modalidade, 2));
    if (d.modalidade == QStringLiteral("16")) {
        r.Num(135, 142, Primeiros(texto(item, "EXERCICIO"), 8));
        r.Alfa(143, 159, Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17));
        r.Num(160, 174, bruto);
        r.Num(175, 189, valor(item, "MULTA"));
        r.Num(190, 204, juros);
        r.Num(205, 212, DataDDMMAAAA(item.Data(QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"))));
        r.Brancos(213, 230);
    } else if (d.modalidade == QStringLiteral("17")) {
        r.Num(135, 140, Primeiros(texto(item, "EXERCICIO"), 6));
        r.Num(141, 155, bruto);
        r.Num(156, 170, valor(item, "VALOR_OUTRAS_ENTIDADES"));
        r.Zeros(171, 185);
        r.Brancos(186, 230);
    } else {
        const std::int64_t receita = valor(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        const auto percentual = PercentualReceitaBruta(bruto, receita);
        r.Num(135, 142, Primeiros(texto(item, "EXERCICIO"), 8));
        r.Num(143, 157, receita);
        r.Num(158, 164, percentual ? QString::number(*percentual) : QString());
        r.Num(165, 179, bruto);
        r.Num(180, 194, valor(item, "MULTA"));
        r.Num(195, 209, juros);
        r.Brancos(210, 230);
    }
    r.Brancos(231, 240);
    return r.Texto();
}

QString RegistroTrailerLote(const QString& codigoBanco, int numeroLote, int quantidadeRegistros,
                            std::int64_t valorCentavos)
{
    RegistroFixo r;
    r.Num(1, 3, codigoBanco).Num(4, 7, numeroLote).Num(8, 8, QStringLiteral("5")).Brancos(9, 17);
    r.Num(18, 23, quantidadeRegistros);
    r.Num(24, 41, valorCentavos);
    r.Zeros(42, 59);
    r.Num(60, 65, QStringLiteral("000000"));
    r.Brancos(66, 230).Brancos(231, 240);
    return r.Texto();
}

QString RegistroTrailerArquivo(const QString& codigoBanco, int quantidadeLotes, int quantidadeRegistros)
{
    RegistroFixo r;
    r.Num(1, 3, codigoBanco).Num(4, 7, QStringLiteral("9999")).Num(8, 8, QStringLiteral("9")).Brancos(9, 17);
    r.Num(18, 23, quantidadeLotes);
    r.Num(24, 29, quantidadeRegistros);
    r.Num(30, 35, QStringLiteral("000000"));
    r.Brancos(36, 240);
    return r.Texto();
}

}  // namespace zelva::cnab240
