#include "bankfiles/records/unibanco/UnibancoRegistros.h"

#include <stdexcept>

#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/unibanco/UnibancoLeiaute.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::unibanco {

using layout::Record;
using remessa::CompletaZerosEsquerdaSemAparar;
using remessa::Primeiros;
using remessa::UmaDe;
using remessa::Vazio;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t valor(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }
QString modalidadeDe(const FonteCampos& item) { return texto(item, "MODALIDADE_PAGAMENTO").trimmed(); }
bool banco409(const FonteCampos& item) { return texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 409; }
// A reference the user leaves as "." counts as none.
bool vazioOuPonto(const FonteCampos& item, const char* campo)
{
    const QString t = texto(item, campo).trimmed();
    return t.isEmpty() || t == QStringLiteral(".");
}

QString primeirosZeros(const FonteCampos& item, const char* campo, int n)
{
    return CompletaZerosEsquerdaSemAparar(Primeiros(texto(item, campo), n), n);
}

QString tipoInscricao(const FonteCampos& item)
{
    return texto(item, "TIPO_PESSOA_FAVORECIDO") == QStringLiteral("F") ? QStringLiteral("01") : QStringLiteral("02");
}

// The payee account of modality 01: with a digit of two characters, the
// first goes into the account's last place.
QString contaModalidade01(const FonteCampos& item)
{
    const QString digito = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    if (digito.size() < 2)
        return Primeiros(texto(item, "CONTA_CORRENTE"), 10);
    return primeirosZeros(item, "CONTA_CORRENTE", 9) + digito.front();
}

QString digitoContaModalidade01(const FonteCampos& item)
{
    const QString digito = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    return digito.size() < 2 ? Primeiros(digito, 1) : digito.mid(1, 1);
}

QString codigoFinalidade(const QString& finalidade)
{
    if (finalidade == QStringLiteral("1"))
        return QStringLiteral("00610");
    if (finalidade == QStringLiteral("2"))
        return QStringLiteral("00636");
    if (finalidade == QStringLiteral("3"))
        return QStringLiteral("00617");
    if (finalidade == QStringLiteral("4"))
        return QStringLiteral("00606");
    return {};
}

// The tax share of modality 05 in hundredths of a percent, halves to the
// even number: V / gross revenue x 10000.
std::int64_t percentualReceita(std::int64_t v, std::int64_t receita)
{
    const std::int64_t n = v * 10000;
    std::int64_t q = n / receita;
    const std::int64_t resto = n % receita;
    if (2 * resto > receita || (2 * resto == receita && q % 2 != 0))
        ++q;
    return q;
}

void controle(Record& r, const QString& dados, std::int64_t v, const FonteCampos& item)
{
    const QString tipo = CompletaZerosEsquerdaSemAparar(Primeiros(texto(item, "CODIGO_COMPENSACAO"), 1), 1);
    const std::optional<QString> c = ValorControle(dados, v, tipo);
    if (!c)
        r.fail("Valor de controle", QStringLiteral("\"") + dados + QStringLiteral("\" (banco, agência e conta do "
                                                                                   "favorecido) não é numérico"));
    r.set("Valor de controle", *c);
}

}  // namespace

bool ModalidadeGerada(const QString& modalidade)
{
    return UmaDe(modalidade.trimmed(), {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"30", u"31"});
}

QStringList VerificaTituloUnibanco(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString modalidade = modalidadeDe(item);
    const QString bancoErrado = QStringLiteral("Para esta modalidade ") + texto(item, "DESCRICAO_MODALIDADE")
                                + QStringLiteral(" o banco do favorecido deve ser 409-Unibanco!");
    if (UmaDe(modalidade, {u"02", u"03", u"04"}) && !banco409(item))
        rejeicoes << bancoErrado;
    if (modalidade == QStringLiteral("02")) {
        const int camara = texto(item, "CODIGO_COMPENSACAO").trimmed().toInt();
        if (camara != 5 && camara != 7)
            rejeicoes << QStringLiteral("Para esta modalidade ") + texto(item, "DESCRICAO_MODALIDADE")
                             + QStringLiteral(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
    }
    if (modalidade == QStringLiteral("03") && vazioOuPonto(item, "NUMERO_TITULO_BANCO"))
        rejeicoes << QStringLiteral(
            "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    if (UmaDe(modalidade, {u"30", u"31"}) && vazioOuPonto(item, "NOSSO_NUMERO"))
        rejeicoes << QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    if (modalidade == QStringLiteral("30")) {
        const QString livre = texto(item, "CAMPO_LIVRE");
        if (livre.isEmpty())
            rejeicoes << QStringLiteral(
                "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!");
        else if (livre.front() == u'5')
            rejeicoes << QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" "
                                        "pois é uma cobrança sem registro!");
    }
    if (modalidade == QStringLiteral("31")) {
        const auto exige = [&](const char* campo, const char* nome) {
            if (Vazio(item, campo))
                rejeicoes << QStringLiteral("É necessário informar o \"") + QString::fromUtf8(nome)
                                 + QStringLiteral("\" na modalidade de pagamento!");
        };
        exige("CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido");
        exige("DIGITO_CODIGO_BARRA", "Dígito do Código de Barra");
        exige("FATOR_VENCIMENTO", "Fator de Vencimento");
        exige("CAMPO_LIVRE", "Campo Livre");
        exige("VALOR_DOCUMENTO", "Valor Documento");
    }
    return rejeicoes;
}

QStringList VerificaItemUnibanco(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString modalidade = modalidadeDe(item);
    if (!modalidade.isEmpty() && !ModalidadeGerada(modalidade))
        rejeicoes << QStringLiteral("A modalidade ") + modalidade
                         + QStringLiteral(" não tem registro no arquivo do Unibanco: o item ficaria fora do arquivo!");
    if (modalidade == QStringLiteral("05") && valor(item, "VALOR_RECEITA_BRUTA_ACUMULADA") <= 0)
        rejeicoes << QStringLiteral("Na modalidade 05 (DARF simples) é necessário informar a receita bruta "
                                    "acumulada: o arquivo leva o percentual do imposto sobre ela!");
    return rejeicoes;
}

ValoresUnibanco ValoresItemUnibanco(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresUnibanco v;
    v.bruto = valor(item, "VALOR_BRUTO");
    const remessa::AcrescimosDescontos ad = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
    v.acrescimos = ad.acrescimos;
    v.descontos = ad.descontos;
    return v;
}

std::optional<QString> ValorControle(const QString& dadosFavorecido, std::int64_t valorCentavos,
                                     const QString& tipoOperacao)
{
    using U = unsigned __int128;
    const auto numero = [](const QString& t) -> std::optional<U> {
        if (t.isEmpty() || t.size() > 30 || !layout::onlyDigits(t))
            return std::nullopt;
        U n = 0;
        for (const QChar c : t)
            n = n * 10 + U(c.unicode() - u'0');
        return n;
    };
    const auto dados = numero(dadosFavorecido);
    const auto tipo = numero(tipoOperacao);
    if (!dados || !tipo || valorCentavos < 0)
        return std::nullopt;
    U produto = (*dados + U(valorCentavos)) * *tipo;
    // The last 18 digits.
    QString digitos(18, u'0');
    for (int i = 17; i >= 0; --i) {
        digitos[i] = QChar(char16_t(u'0' + int(produto % 10)));
        produto /= 10;
    }
    return digitos;
}

QString RegistroHeaderUnibanco(const FonteCampos& p, TDateTime hoje)
{
    Record r(leiaute::header());
    r.set("Agência da empresa", Primeiros(texto(p, "CODIGO_AGENCIA"), 4));
    r.set("Conta da empresa", Primeiros(texto(p, "NUMERO_CONTA"), 6));
    r.set("Dígito da conta da empresa", Primeiros(texto(p, "DIGITO_CONTA"), 1));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
    r.setDate("Data da gravação", hoje);
    return r.text();
}

namespace {

const layout::RecordKind& registroDaModalidade(const QString& m)
{
    if (m == QStringLiteral("31"))
        return leiaute::detalhe31();
    if (m == QStringLiteral("30"))
        return leiaute::detalhe30();
    if (m == QStringLiteral("07"))
        return leiaute::detalhe07();
    if (m == QStringLiteral("06"))
        return leiaute::detalhe06();
    if (m == QStringLiteral("05"))
        return leiaute::detalhe05();
    if (m == QStringLiteral("04"))
        return leiaute::detalhe04();
    if (m == QStringLiteral("03"))
        return leiaute::detalhe03();
    if (m == QStringLiteral("02"))
        return leiaute::detalhe02();
    if (m == QStringLiteral("01"))
        return leiaute::detalhe01();
    throw std::logic_error("RegistroDetalheUnibanco: modalidade sem registro");
}

// The supplier's address of the payment order and the credit in account.
void enderecoFavorecido(Record& r, const FonteCampos& item)
{
    const QString cep = FormataNumero8(texto(item, "CEP_FORNECEDOR"));
    r.set("Complemento do CEP", cep.mid(5, 3));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Cidade do favorecido", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 15));
    r.set("UF do favorecido", Primeiros(texto(item, "UF_FORNECEDOR"), 2));
    r.set("CEP do favorecido", cep.left(5));
}

void documentoFavorecido(Record& r, const FonteCampos& item)
{
    r.set("Tipo de inscrição do favorecido", tipoInscricao(item));
    r.set("CPF/CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
}

void contribuinte(Record& r, const FonteCampos& item, int exercicio)
{
    r.set("Identificação do contribuinte", Primeiros(ApenasNumeros(texto(item, "ID_CONTRIBUINTE")), 14));
    r.set("Nome do contribuinte", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.set("Código da receita", Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 4));
    r.set("Exercício", Primeiros(texto(item, "EXERCICIO"), exercicio));
    r.set("Número do item", Primeiros(texto(item, "SEQUENCIAL_ITEM_PAGAMENTO"), 11));
}

}  // namespace

QString RegistroDetalheUnibanco(const FonteCampos& item, const FonteCampos& p, const ValoresUnibanco& v,
                                const Gravacao& datas, int sequencia)
{
    const QString m = modalidadeDe(item);
    Record r(registroDaModalidade(m), [&item] { return remessa::NomeItem(item); });
    const QString agencia = Primeiros(texto(p, "CODIGO_AGENCIA"), 4);
    const QString conta = Primeiros(texto(p, "NUMERO_CONTA"), 6);
    const QString digito = Primeiros(texto(p, "DIGITO_CONTA"), 1);
    r.set("Agência da empresa", agencia).set("Conta da empresa", conta).set("Dígito da conta da empresa", digito);
    r.set("Número sequencial", sequencia);

    if (m == QStringLiteral("30")) {
        const QString contaEmpresa =
            CompletaZerosEsquerdaSemAparar(agencia, 4) + CompletaZerosEsquerdaSemAparar(conta, 6) + CompletaZerosEsquerdaSemAparar(digito, 1);
        r.set("Conta da empresa 2", contaEmpresa).set("Conta da empresa 3", contaEmpresa);
        r.set("Número do item", texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed());
        r.set("Nosso número", Primeiros(texto(item, "NOSSO_NUMERO"), 11));
        r.setDate("Data do pagamento", datas.pagamento);
        r.set("Valor do documento", valor(item, "VALOR_DOCUMENTO"));
        r.set("Valor da mora", valor(item, "VALOR_MORA"));
        r.set("Valor dos descontos", v.descontos);
        r.set("Valor", v.titulo());
        r.set("Valor dos acréscimos", v.acrescimos);
        return r.text();
    }

    r.set("Tipo de operação", Primeiros(texto(item, "CODIGO_COMPENSACAO"), 1));
    if (m != QStringLiteral("03"))
        r.set("Finalidade", Primeiros(texto(item, "FINALIDADE_DOC"), 1));
    r.set("Valor", v.titulo());
    r.setDate("Data da gravação", datas.hoje).setDate("Data do pagamento", datas.pagamento);

    const QString bancoAgencia = primeirosZeros(item, "CODIGO_BANCO_FORNECEDOR", 4)
                                 + primeirosZeros(item, "CODIGO_AGENCIA_FORNECEDOR", 4);
    const QString nomeFavorecido = Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30);
    const QString numeroTitulo = Primeiros(texto(item, "NUMERO_TITULO"), 15);
    const QString numeroItem = texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed();
    QString dados;
    if (m == QStringLiteral("31")) {
        r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
        r.set("Número do item", numeroItem);
        r.set("Nome do favorecido", nomeFavorecido);
        r.set("Banco do título", texto(item, "CODIGO_BANCO_FORNECEDOR"));
        r.set("Dígito do código de barras", Primeiros(texto(item, "DIGITO_CODIGO_BARRA"), 1));
        r.set("Fator de vencimento", texto(item, "FATOR_VENCIMENTO"));
        r.set("Valor do documento", valor(item, "VALOR_DOCUMENTO"));
        r.set("Campo livre", texto(item, "CAMPO_LIVRE"));
        r.set("Nosso número", Primeiros(texto(item, "NOSSO_NUMERO"), 20));
        r.set("Número do título", numeroTitulo);
        r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 5));
        r.set("Conta do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 15));
        dados = CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_BANCO_FORNECEDOR"), 4) + QString(14, u'0');
    } else if (m == QStringLiteral("07")) {
        r.set("Tipo de documento", Primeiros(texto(item, "TIPO_DOCUMENTO"), 1));
        contribuinte(r, item, 6);
        r.set("Valor bruto", v.bruto);
        r.set("Valor dos descontos", v.descontos);
        r.set("Valor dos acréscimos", v.acrescimos);
        dados = QString(18, u'0');
    } else if (m == QStringLiteral("06") || m == QStringLiteral("05")) {
        contribuinte(r, item, 8);
        r.set("Valor do tributo", v.titulo());
        r.set("Valor da multa", valor(item, "MULTA"));
        r.set("Valor da mora", valor(item, "VALOR_MORA"));
        if (m == QStringLiteral("06")) {
            const QString tipo = texto(item, "TIPO_CONTRIBUINTE");
            r.set("Referência do tributo", Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17));
            r.set("Tipo de contribuinte", tipo == QStringLiteral("1")   ? QStringLiteral("2")
                                          : tipo == QStringLiteral("2") ? QStringLiteral("1")
                                                                        : QStringLiteral("0"));
            r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
            dados = primeirosZeros(item, "NUMERO_REFERENCIA_TRIBUTO", 17) + u'0';
        } else {
            const std::int64_t receita = valor(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
            if (receita <= 0)
                r.fail("Percentual sobre a receita", QStringLiteral("a receita bruta acumulada não foi informada"));
            r.set("Receita bruta acumulada", receita);
            r.set("Percentual sobre a receita", percentualReceita(v.titulo(), receita));
            // A DARF simples names no payee account: its operand is zeros,
            // never what the last credit in account of the run left behind.
            dados = QString(18, u'0');
        }
    } else if (m == QStringLiteral("04")) {
        r.set("Banco do favorecido", Primeiros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 4));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 4));
        r.set("Número do item", numeroItem);
        r.set("Nome do favorecido", nomeFavorecido);
        enderecoFavorecido(r, item);
        r.set("Número do título", numeroTitulo);
        documentoFavorecido(r, item);
        dados = bancoAgencia + QString(10, u'0');
    } else if (m == QStringLiteral("03") || m == QStringLiteral("02")) {
        r.set("Banco do favorecido", Primeiros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 4));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 4));
        r.set("Conta do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 10));
        r.set("Número do item", numeroItem);
        r.set("Nome do favorecido", nomeFavorecido);
        r.set("Dígito da conta do favorecido", Primeiros(texto(item, "DIGITO_CONTA_CORRENTE"), 1));
        if (m == QStringLiteral("03")) {
            r.set("Número da OC", Primeiros(ApenasNumeros(RemoveAcentos(texto(item, "NUMERO_TITULO_BANCO"))), 15));
            r.set("Câmara", banco409(item) ? QStringLiteral("77445") : QStringLiteral("77500"));
            r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_ORIGINAL"));
            r.set("Número do item 2", Primeiros(texto(item, "SEQUENCIAL_ITEM_PAGAMENTO"), 20));
        } else {
            r.set("Número do título", numeroTitulo);
            documentoFavorecido(r, item);
            r.set("Código da finalidade", codigoFinalidade(texto(item, "FINALIDADE_DOC")));
        }
        dados = bancoAgencia + primeirosZeros(item, "CONTA_CORRENTE", 10);
    } else {  // 01
        const QString contaFavorecido = CompletaZerosEsquerdaSemAparar(contaModalidade01(item), 10);
        r.set("Banco do favorecido", Primeiros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 4));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 4));
        r.set("Conta do favorecido", contaFavorecido);
        r.set("Número do item", numeroItem);
        r.set("Nome do favorecido", nomeFavorecido);
        enderecoFavorecido(r, item);
        r.set("CEP do favorecido 2", FormataNumero8(texto(item, "CEP_FORNECEDOR")).left(5));
        r.set("Agência bancária",
              Primeiros(QStringLiteral("AGENCIA ") + layout::toBankAlphabet(texto(item, "NOME_BANCO_FORNECEDOR")), 20));
        r.set("Número do título", numeroTitulo);
        documentoFavorecido(r, item);
        r.set("Dígito da agência do favorecido", Primeiros(texto(item, "DIGITO_AGENCIA_FORNECEDOR"), 1));
        r.set("Dígito da conta do favorecido", digitoContaModalidade01(item));
        dados = bancoAgencia + contaFavorecido;
    }
    controle(r, dados, v.titulo(), item);
    return r.text();
}

QString RegistroTrailerUnibanco(const QString& quantidadePagamentos, std::int64_t totalCentavos, int sequencia)
{
    Record r(leiaute::trailer());
    r.set("Quantidade de pagamentos", Primeiros(quantidadePagamentos, 6));
    r.set("Valor total", totalCentavos);
    r.set("Quantidade de registros", sequencia);
    r.set("Número sequencial", sequencia);
    return r.text();
}

}  // namespace zelva::unibanco
