/*
 * Turns payment items and the company's parameters into the text records of Safra's file. The
 * item's modality gives its group, and the group decides which table the detail uses, which fields
 * are filled and which amount counts as its value. The amounts are worked out first by
 * ValoresItemSafra and handed to RegistroDetalheSafra, so both must be given the same item. No
 * totals or counters are kept here: the caller adds up the amounts and passes the sequence
 * numbers.
 */
#include "bankfiles/records/safra/SafraRegistros.h"

#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/safra/SafraLeiaute.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::safra {

using layout::Record;
using remessa::Primeiros;
using remessa::UmaDe;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

// Oracle keeps an empty text as null.
bool nulo(const FonteCampos& f, const char* campo) { return f.Nulo(campo) || texto(f, campo).isEmpty(); }

// The modality's payee when it has one, else the supplier.
bool temFavorecido(const FonteCampos& item) { return !nulo(item, "RAZAO_SOCIAL_FAVORECIDO"); }

}  // namespace

// Blanks around the code do not matter: "CHQ " is still a cheque. An empty or unknown code raises
// no error and falls through to Cobranca.
Grupo GrupoDaModalidade(const QString& modalidade)
{
    const QString m = modalidade.trimmed();
    if (UmaDe(m, {u"CC", u"DOC", u"TED"}))
        return Grupo::Transferencia;
    if (m == QStringLiteral("CHQ"))
        return Grupo::Cheque;
    return Grupo::Cobranca;
}

ValoresSafra ValoresItemSafra(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresSafra v;
    v.bruto = item.Valor("VALOR_BRUTO").cents();
    const remessa::AcrescimosDescontos ad = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
    v.acrescimos = ad.acrescimos;
    v.descontos = ad.descontos;
    // With both at zero, titulo() equals the gross amount, so such a bill shows the same figure as
    // title value and as payment.
    if (UmaDe(texto(item, "MODALIDADE_PAGAMENTO"), {u"COB", u"CAB"}) && item.Valor("VALOR_DOCUMENTO") == Currency())
        v.acrescimos = v.descontos = 0;
    return v;
}

// The lengths given to Primeiros are the field widths in leiaute::header(), for example 8 for
// positions 27-34. If a width changes in the table, the length here has to follow.
QString RegistroHeaderSafra(const FonteCampos& p, const QString& numeroPagamento, TDateTime gravacao)
{
    Record r(leiaute::header());
    r.set("Código da empresa", Primeiros(texto(p, "IDENTIFICACAO_EMPRESA"), 8));
    r.set("Agência da empresa", Primeiros(texto(p, "CODIGO_AGENCIA"), 7));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
    r.set("Código do banco", Primeiros(texto(p, "CODIGO_BANCO"), 3));
    r.set("Nome do banco", Primeiros(texto(p, "BANCO"), 15));
    r.setDate("Data da gravação", gravacao);
    r.set("Número da remessa", Primeiros(numeroPagamento, 6));
    return r.text();
}

QString RegistroDetalheSafra(const FonteCampos& item, const FonteCampos& p, const ValoresSafra& v, int sequencia)
{
    const Grupo grupo = GrupoDaModalidade(texto(item, "MODALIDADE_PAGAMENTO"));
    const layout::RecordKind& kind = grupo == Grupo::Transferencia ? leiaute::detalheTransferencia()
                                     : grupo == Grupo::Cheque      ? leiaute::detalheCheque()
                                                                   : leiaute::detalheCobranca();
    // Decided once for the whole record, so that document, person type and name come from the same
    // party, never one from the payee and another from the supplier.
    const bool favorecido = temFavorecido(item);
    // The item's name is passed as a function, so it is worked out only if the record asks for it.
    // The lambda holds the item by reference, which is fine while the record stays local to this
    // call.
    Record r(kind, [&item] { return remessa::NomeItem(item); });
    r.set("Tipo de inscrição da empresa", texto(p, "TIPO_INSCRICAO_EMPRESA"));
    // The company's CNPJ as the bank reads it, in digits: the register keeps
    // it with its dots, slash and dash.
    r.set("CNPJ da empresa", Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    r.set("Código da empresa", Primeiros(texto(p, "IDENTIFICACAO_EMPRESA"), 8));
    r.set("Agência da empresa", Primeiros(texto(p, "CODIGO_AGENCIA"), 7));
    r.set("Tipo do item", texto(item, "TIPO"));
    r.set("Número do item", texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed());
    r.set("CPF/CNPJ do favorecido",
          Primeiros(texto(item, favorecido ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR"), 14));
    r.set("Tipo de documento", texto(item, "TIPO_DOCUMENTO"));
    r.set("Número do documento", remessa::NumeroTituloLimpo(texto(item, "NUMERO_TITULO")));
    // Only transfers state the payee's person type; for a cheque or a bill, position 107 is left
    // unset.
    if (grupo == Grupo::Transferencia)
        r.set("Tipo de pessoa do favorecido",
              remessa::TipoPessoa(texto(item, favorecido ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA")));
    r.set("Forma de pagamento", texto(item, "INDICATIVO_FORMA_PAGAMENTO"));
    r.set("Título a pagar", texto(item, "SEQUENCIAL_TITULO_PAGAR"));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    // For a bill this is the title's value and the payment value below is what is paid. With a
    // gross amount of 10500, additions of 500 and no deductions, 10000 goes here, 10500 to 367-379
    // and 500 to 348-360.
    r.set("Valor", grupo == Grupo::Cobranca ? v.titulo() : v.bruto);
    r.set("Modalidade", Primeiros(texto(item, "MODALIDADE_PAGAMENTO"), 3));

    const QString nome = texto(item, favorecido ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR");
    r.set("Nome do favorecido", Primeiros(nome, 30));
    r.setDate("Data do pagamento", item.Data("DATA_PAGAMENTO_SEM_FORMATO"));
    r.set("Valor do pagamento", v.bruto);
    const QString agenciaPagadora = Primeiros(texto(p, "CODIGO_AGENCIA"), 7);
    // Each case sets only fields that its own table has, so a field added to one form in
    // SafraLeiaute.cpp is filled in the matching case.
    switch (grupo) {
    case Grupo::Transferencia:
        r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 7));
        r.set("Conta do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 10));
        r.set("Agência pagadora", agenciaPagadora);
        r.set("ISPB do banco do favorecido", Primeiros(texto(item, "CODIGO_ISPB"), 8));
        r.set("Dígito da agência do favorecido", Primeiros(texto(item, "DIGITO_AGENCIA_FORNECEDOR"), 1));
        break;
    // Nothing to set: between 143 and 263 the cheque's table has only zeros and blanks.
    case Grupo::Cheque:
        break;
    case Grupo::Cobranca:
        r.set("Banco do favorecido", Primeiros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3));
        r.set("Agência pagadora", agenciaPagadora);
        // Drops the first 15 characters and keeps the rest: 20 characters leave the last 5, and 15
        // or fewer leave an empty text.
        r.set("Nosso número", texto(item, "NOSSO_NUMERO").mid(15));
        // The same bank code as at 143-145, repeated at 248-250 for the title.
        r.set("Banco do título", texto(item, "CODIGO_BANCO_FORNECEDOR"));
        r.set("Valor dos descontos", v.descontos);
        r.set("Código de barras", Primeiros(texto(item, "CODIGO_BARRA_BOLETO"), 44));
        r.set("Valor dos acréscimos", v.acrescimos);
        break;
    }
    // The header already holds 000001, so the first detail is number 2.
    r.set("Número sequencial", sequencia);
    return r.text();
}

// The total goes in twice, at 125-139 and 365-379. The additions and deductions are expected to be
// the sums over bills alone, the one form whose detail shows them.
QString RegistroTrailerSafra(std::int64_t totalCentavos, std::int64_t acrescimosCobranca,
                             std::int64_t descontosCobranca, int sequencia)
{
    Record r(leiaute::trailer());
    r.set("Valor total", totalCentavos);
    r.set("Total dos acréscimos", acrescimosCobranca);
    r.set("Total dos descontos", descontosCobranca);
    r.set("Valor total 2", totalCentavos);
    r.set("Número sequencial", sequencia);
    return r.text();
}

}  // namespace zelva::safra
