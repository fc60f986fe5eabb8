/*
 * Writes the PAY and TRL records from the fields of an item and of the paying company. The PAY
 * writer neither runs the title check nor works out the amount: the caller does both through the
 * other functions here and passes the amount in. The records are filled by field name against the
 * tables of CitibankLeiaute, and come back as text.
 */
#include "bankfiles/records/citibank/CitibankRegistros.h"

#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/citibank/CitibankLeiaute.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::citibank {

using layout::Record;
using remessa::Primeiros;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

}  // namespace

std::optional<QString> VerificaTituloCitibank(const FonteCampos& item)
{
    // Looks at the modality and the branch only, not at TIPO, so choosing the title items is the
    // caller's part. No value means no objection.
    if (texto(item, "MODALIDADE_PAGAMENTO") == QStringLiteral("073") && texto(item, "CODIGO_FILIAL").isEmpty())
        return QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
    return std::nullopt;
}

std::int64_t ValorPagamentoCitibank(const FonteCampos& item, TDateTime dataPagamento)
{
    // Works in whole cents, so nothing is rounded here. With a gross of 10000, acrescimos of 200
    // and descontos of 50 the result is 9850. The payment date enters the calculation, so it
    // should be the date that the PAY record carries.
    const remessa::AcrescimosDescontos ad = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
    return item.Valor("VALOR_BRUTO").cents() - ad.acrescimos + ad.descontos;
}

QString RegistroPagamentoCitibank(const FonteCampos& item, const FonteCampos& p, TDateTime dataPagamento,
                                  std::int64_t valorCentavos, int sequencia)
{
    // The item's name is handed over as a function that refers to the item, which must therefore
    // live as long as the record does.
    Record r(leiaute::pagamento(), [&item] { return remessa::NomeItem(item); });
    // The limits given to Primeiros are the widths in the table, here 10 for positions 7-16; a
    // field widened there needs its limit changed here.
    r.set("Conta da empresa", Primeiros(texto(p, "NUMERO_CONTA"), 10));
    r.setDate("Data do pagamento", dataPagamento);
    r.set("Código de compensação", Primeiros(texto(item, "CODIGO_COMPENSACAO"), 3));
    r.set("Número do item", texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed());
    r.set("Número sequencial", sequencia);
    r.set("CPF/CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    r.set("Valor do pagamento", valorCentavos);
    r.set("Tipo de documento", texto(item, "TIPO_DOCUMENTO").trimmed());
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 80));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Cidade do favorecido", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 15));
    r.set("UF do favorecido", Primeiros(texto(item, "UF_FORNECEDOR"), 2));
    r.set("CEP do favorecido", FormataNumero8(texto(item, "CEP_FORNECEDOR")));
    // The payee's bank decides where CONTA_CORRENTE goes: for 745 into the 10 positions at
    // 434-443, otherwise into the 15 at 324-338 along with bank and branch. The fields of the
    // other case are left unset, and the indicator tells the two apart.
    const bool citibank = texto(item, "CODIGO_BANCO_FORNECEDOR") == QStringLiteral("745");
    if (citibank) {
        r.set("Conta Citibank do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 10));
        r.set("Indicador Citibank", "01");
    } else {
        r.set("Banco do favorecido", Primeiros(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3));
        r.set("Agência do favorecido", Primeiros(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 4));
        r.set("Conta do favorecido", Primeiros(texto(item, "CONTA_CORRENTE"), 15));
        r.set("Indicador Citibank", "00");
    }
    r.set("Filial de destino", Primeiros(texto(item, "CODIGO_FILIAL"), 3));
    r.set("Linha digitável", Primeiros(texto(item, "LINHA_DIGITAVEL_BOLETO"), 50));
    return r.text();
}

QString RegistroTrailerCitibank(const QString& quantidadePagamentos, std::int64_t totalCentavos)
{
    Record r(leiaute::trailer());
    // The count arrives as text and goes into both count fields, which must agree.
    r.set("Quantidade de pagamentos", Primeiros(quantidadePagamentos, 15));
    r.set("Valor total", totalCentavos);
    r.set("Quantidade de pagamentos 2", Primeiros(quantidadePagamentos, 15));
    return r.text();
}

}  // namespace zelva::citibank
