#include "bankfiles/records/cnab240/Cnab240RegistrosSantander.h"

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteSantander.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::cnab240::santander {

namespace tabela = leiaute::santander;
using layout::Record;
using remessa::Caractere;
using remessa::Primeiros;
using remessa::UmaDe;

namespace {

const QString kBanco = QStringLiteral("033");

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t centavos(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }
TDateTime data(const FonteCampos& f, const char* campo) { return f.Data(campo); }
// "02" is written as 2.
QString comoNumero(const QString& t) { return QString::number(t.trimmed().toLongLong()); }
// An agency or account digit of the company: its first character, upper,
// or "0" when the account has none.
QString digito(const QString& t)
{
    const QString d = t.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : layout::toBankAlphabet(d.left(1)).left(1);
}
// The company's reference of the item in 20 positions, which the return
// carries back.
QString seuNumero(const FonteCampos& item) { return Primeiros(texto(item, "SEQUENCIAL_ITEM_PAGAMENTO"), 20); }

// Positions 18-102 of both headers.
void empresa(Record& r, const FonteCampos& p)
{
    r.set("Tipo de inscrição da empresa", comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    r.set("CNPJ da empresa", Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    r.set("Convênio", texto(p, "CODIGO_CONVENIO_SANTANDER"));
    r.set("Agência", Primeiros(texto(p, "CODIGO_AGENCIA"), 5));
    r.set("Dígito da agência", digito(texto(p, "DIGITO_AGENCIA")));
    r.set("Conta corrente", Primeiros(texto(p, "NUMERO_CONTA"), 12));
    r.set("Dígito da conta", digito(texto(p, "DIGITO_CONTA")));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
}

// Positions 111-132 of every segment N.
void contribuinte(Record& r, const FonteCampos& item, bool tipoEmDigitos)
{
    const QString tipo = texto(item, "TIPO_CONTRIBUINTE");
    r.set("Código da receita", Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 6));
    r.set("Tipo de contribuinte", Primeiros(tipoEmDigitos ? ApenasNumeros(tipo) : tipo, 2));
    r.set("Identificação do contribuinte", Primeiros(ApenasNumeros(texto(item, "ID_CONTRIBUINTE")), 14));
}

const layout::RecordKind& tabelaN(const QString& m)
{
    if (m == QStringLiteral("16"))
        return tabela::segmentoNDarf();
    if (m == QStringLiteral("17"))
        return tabela::segmentoNGps();
    if (m == QStringLiteral("18"))
        return tabela::segmentoNDarfSimples();
    if (UmaDe(m, {u"22", u"23", u"24"}))
        return tabela::segmentoNGare();
    return tabela::segmentoNVeiculo();
}

}  // namespace

Forma FormaDaModalidade(const QString& m)
{
    if (UmaDe(m, {u"01", u"03", u"05", u"10", u"20"}))
        return Forma::AB;
    if (m == QStringLiteral("35"))
        return Forma::I;
    if (UmaDe(m, {u"30", u"31"}))
        return Forma::J;
    if (UmaDe(m, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"}))
        return Forma::NB;
    if (m == QStringLiteral("11"))
        return Forma::O;
    return Forma::Nenhuma;
}

QString VersaoLote(Forma forma)
{
    switch (forma) {
    case Forma::AB: return QStringLiteral("031");
    case Forma::I:
    case Forma::J: return QStringLiteral("030");
    case Forma::NB:
    case Forma::O: return QStringLiteral("010");
    case Forma::Nenhuma: break;
    }
    return {};
}

std::optional<QString> ConvenioSegmentoI(const QString& convenio)
{
    const QString codigoEmpresa = convenio.trimmed().right(12);
    qsizetype inicio = 0;
    while (inicio < codigoEmpresa.size() && codigoEmpresa[inicio] == u'0')
        ++inicio;
    const QString significativo = codigoEmpresa.mid(inicio);
    if (significativo.size() > 9 || !layout::onlyDigits(significativo))
        return std::nullopt;
    return remessa::CompletaZerosEsquerdaSemAparar(significativo, 9);
}

QString HeaderArquivo(const FonteCampos& p, const QString& numeroPagamento, TDateTime gravacao)
{
    Record r(tabela::headerArquivo());
    r.set("Banco", kBanco);
    empresa(r, p);
    r.setDate("Data de geração", gravacao).setDate("Hora de geração", gravacao);
    r.set("Número sequencial do arquivo", numeroPagamento);
    return r.text();
}

QString HeaderLote(const FonteCampos& p, const Lote& lote, const QString& formaLancamento)
{
    Record r(tabela::headerLote());
    r.set("Banco", kBanco).set("Lote", lote.numero);
    r.set("Tipo de serviço", lote.finalidadeDoc);
    r.set("Forma de lançamento", formaLancamento.trimmed().isEmpty() ? lote.modalidade : formaLancamento);
    r.set("Versão do leiaute do lote", lote.versao);
    empresa(r, p);
    EnderecoEmpresa(r, p);
    return r.text();
}

QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const QString digitoConta = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    Record r = RegistroInicioDetalhe(tabela::segmentoA(), d, item);
    r.set("Câmara de compensação", texto(item, "CODIGO_COMPENSACAO"));
    r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
    r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 5));
    r.set("Conta do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 12));
    r.set("Dígito da conta do favorecido", Caractere(digitoConta, 1));
    r.set("Dígito da agência/conta do favorecido", Caractere(digitoConta, 2));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.set("Seu número", texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed());
    r.setDate("Data do pagamento", data(item, "DATA_PAGAMENTO_SEM_FORMATO"));
    r.set("Valor do pagamento", v.bruto);
    r.set("Nosso número", texto(item, "NOSSO_NUMERO"));
    r.set("Valor real do pagamento", v.bruto);
    r.set("Outras informações", Primeiros(texto(item, "OBSERVACAO_PAGFOR"), 40));
    return r.text();
}

QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v, TDateTime gravacao)
{
    Record r = RegistroInicioDetalhe(tabela::segmentoB(), d, item);
    r.set("Tipo de inscrição do favorecido", remessa::TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Bairro", Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15));
    r.set("Cidade", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20));
    r.set("CEP", Primeiros(FormataNumero8(texto(item, "CEP_FORNECEDOR")), 8));
    r.set("UF", layout::toBankAlphabet(texto(item, "UF_FORNECEDOR")));
    r.setDate("Data de vencimento", data(item, "DATA_VENCIMENTO_SEM_FORMATO"));
    r.set("Valor do documento", v.nominal());
    r.set("Valor do abatimento", centavos(item, "ABATIMENTO"));
    r.set("Valor do desconto", centavos(item, "DESCONTO"));
    r.set("Valor da mora", centavos(item, "VALOR_MORA"));
    r.set("Valor da multa", centavos(item, "MULTA"));
    r.set("Hora de geração", layout::dateText(layout::Kind::HoraHHMMSS, gravacao).left(4));
    return r.text();
}

QString SegmentoI(const Detalhe& d, const FonteCampos& item, const FonteCampos& p, const ValoresItem& v)
{
    Record r = RegistroInicioDetalhe(tabela::segmentoI(), d, item);
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 40));
    r.set("Valor do pagamento", v.nominal());
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Seu número", seuNumero(item));
    r.set("Identificação da empresa", texto(p, "IDENTIFICACAO_EMPRESA"));
    const auto convenio = ConvenioSegmentoI(texto(p, "CODIGO_CONVENIO_SANTANDER"));
    if (!convenio)
        r.fail("Convênio", QStringLiteral("o código da empresa no convênio não cabe em 9 dígitos"));
    r.set("Convênio", *convenio);
    return r.text();
}

QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const FonteCampos& p, const ValoresItem& v)
{
    Record r = RegistroInicioDetalhe(tabela::segmentoJ(), d, item);
    r.set("Código de barras", Primeiros(texto(item, "CODIGO_BARRA_BOLETO"), 44));
    r.set("Nome do cedente", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.setDate("Data de vencimento", data(item, "DATA_VENCIMENTO_SEM_FORMATO"));
    r.set("Valor do título", v.nominal());
    r.setDate("Data do pagamento", data(item, "DATA_PAGAMENTO_SEM_FORMATO"));
    r.set("Valor do pagamento", v.bruto);
    r.set("Valor do documento", v.nominal());
    r.set("Seu número", seuNumero(item));
    r.set("Identificação da empresa", texto(p, "IDENTIFICACAO_EMPRESA"));
    return r.text();
}

QString SegmentoO(const Detalhe& d, const FonteCampos& item, const FonteCampos& p)
{
    Record r = RegistroInicioDetalhe(tabela::segmentoO(), d, item);
    r.set("Código de barras", Primeiros(texto(item, "CODIGO_BARRA_BOLETO"), 44));
    r.set("Nome da concessionária", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.setDate("Data de vencimento", data(item, "DATA_VENCIMENTO_SEM_FORMATO"));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", centavos(item, "VALOR_BRUTO"));
    r.set("Seu número", seuNumero(item));
    r.set("Identificação da empresa", texto(p, "IDENTIFICACAO_EMPRESA"));
    return r.text();
}

QString SegmentoN(const Detalhe& d, const FonteCampos& item, const FonteCampos& p, const ValoresItem& v)
{
    const QString& m = d.modalidade;
    Record r = RegistroInicioDetalhe(tabelaN(m), d, item);
    r.set("Seu número", seuNumero(item));
    r.set("Identificação da empresa", texto(p, "IDENTIFICACAO_EMPRESA"));
    r.set("Nome do contribuinte", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", v.bruto);
    contribuinte(r, item, m == QStringLiteral("17"));
    const QString exercicio = texto(item, "EXERCICIO");

    if (m == QStringLiteral("17")) {
        r.set("Competência", Primeiros(exercicio, 6));
        r.set("Valor do tributo", v.bruto).set("Valor de outras entidades", v.acrescimos);
    } else if (m == QStringLiteral("16")) {
        r.setDate("Período de apuração", d.dataPagamento);
        r.set("Número de referência", Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17));
        r.set("Valor principal", v.bruto).set("Valor dos juros e encargos", v.acrescimos);
        r.setDate("Data de vencimento", data(item, "DATA_VENCIMENTO_SEM_FORMATO"));
    } else if (m == QStringLiteral("18")) {
        const std::int64_t receita = centavos(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        r.setDate("Período de apuração", d.dataPagamento);
        r.set("Receita bruta acumulada", receita);
        // A revenue of 0 is refused before writing.
        r.set("Percentual sobre a receita bruta", PercentualReceitaBruta(v.nominal(), receita).value_or(0));
        r.set("Valor principal", v.bruto);
        r.set("Valor da multa", centavos(item, "MULTA")).set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
    } else if (UmaDe(m, {u"22", u"23", u"24"})) {
        r.set("Identificação do tributo", m);
        r.setDate("Data de vencimento", data(item, "DATA_VENCIMENTO_SEM_FORMATO"));
        r.set("Inscrição estadual", Primeiros(ApenasNumeros(texto(item, "INSCRICAO_ESTADUAL_TRIBUTO")), 12));
        r.set("Dívida ativa", Primeiros(ApenasNumeros(texto(item, "CODIGO_DIVIDA_ATIVA")), 13));
        r.set("Período de referência", Primeiros(exercicio, 6));
        r.set("Parcela ou notificação", Primeiros(ApenasNumeros(texto(item, "NUMERO_PARCELA_NOTIFICACAO")), 13));
        r.set("Valor da receita", v.bruto);
        r.set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
        r.set("Valor da multa", centavos(item, "MULTA"));
    } else {
        // IPVA names its payment option; licensing and DPVAT pay at once
        // ("5"), and licensing asks for the vehicle's document.
        const bool ipva = m == QStringLiteral("25");
        r.set("Identificação do tributo", ApenasNumeros(m));
        r.set("Ano base", Primeiros(exercicio, 4));
        r.set("Renavam", Primeiros(ApenasNumeros(texto(item, "RENAVAM")), 9));
        r.set("UF", Primeiros(texto(item, "UNIDADE_FEDERATIVA"), 2));
        r.set("Município", Primeiros(ApenasNumeros(texto(item, "CODIGO_MUNICIPIO")), 5));
        r.set("Placa", Primeiros(ApenasNumeros(texto(item, "PLACA")), 7));
        r.set("Opção de pagamento", ipva ? Primeiros(texto(item, "NUMERO_PARCELA_NOTIFICACAO"), 1) : QStringLiteral("5"));
        if (m == QStringLiteral("26"))
            r.set("Opção de retirada do CRVL", QStringLiteral("1"));
        r.set("Novo Renavam", Primeiros(ApenasNumeros(texto(item, "NOVO_RENAVAM")), 12));
    }
    return r.text();
}

QString TrailerArquivo(int quantidadeLotes, int quantidadeRegistros)
{
    Record r(tabela::trailerArquivo());
    r.set("Banco", kBanco);
    r.set("Quantidade de lotes", quantidadeLotes).set("Quantidade de registros", quantidadeRegistros);
    return r.text();
}

}  // namespace zelva::cnab240::santander
