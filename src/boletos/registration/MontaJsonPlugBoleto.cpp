#include "boletos/registration/MontaJsonPlugBoleto.h"

#include "boletos/observation/ObservacaoBoleto.h"

namespace zelva::boletos {
namespace {

TValorColuna::Tipo tipoDoValor(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return TValorColuna::Inteiro;
    case QMetaType::Double: return TValorColuna::Flutuante;
    case QMetaType::QString: return TValorColuna::Texto;
    default: return TValorColuna::Outro;
    }
}

}  // namespace

TValorColuna ValorDoCampo(TField& campo)
{
    TValorColuna v;
    v.nulo = campo.IsNull();
    switch (campo.DataType()) {
    case TFieldType::Integer: v.tipo = TValorColuna::Inteiro; break;
    case TFieldType::Float: v.tipo = TValorColuna::Flutuante; break;
    case TFieldType::DateTime: v.tipo = TValorColuna::Data; break;
    case TFieldType::String:
    case TFieldType::Memo: v.tipo = TValorColuna::Texto; break;
    case TFieldType::Blob: v.tipo = TValorColuna::Outro; break;
    case TFieldType::Unknown: v.tipo = v.nulo ? TValorColuna::Texto : tipoDoValor(campo.Value()); break;
    }
    if (v.nulo)
        return v;
    // A number as the program shows it unformatted: its own digits, without
    // the zeros its column's places add ("15,3", not "15,3000"), with the
    // decimal comma.
    v.texto = v.tipo == TValorColuna::Flutuante ? campo.AsDecimal().normalized().toString().replace(u'.', u',')
                                                : campo.AsString();
    if (v.tipo == TValorColuna::Data)
        v.numero = campo.AsDateTime();
    else if (v.tipo == TValorColuna::Inteiro || v.tipo == TValorColuna::Flutuante)
        v.numero = campo.AsFloat();
    return v;
}

TLeituraLinha::TLeituraLinha(TQuery& dados, const TListaDeDadosParaJSON& lista)
{
    m_campos.reserve(std::size_t(lista.Count()));
    for (const TDeDadosParaJSON& entrada : lista)
        m_campos.push_back(entrada.NomeColunaDataSet.isEmpty() ? nullptr : dados.FindField(entrada.NomeColunaDataSet));
}

ValoresLinha TLeituraLinha::Valores() const
{
    ValoresLinha valores;
    valores.reserve(m_campos.size());
    for (TField* campo : m_campos)
        valores.push_back(campo ? std::optional<TValorColuna>(ValorDoCampo(*campo)) : std::nullopt);
    return valores;
}

namespace {

// Each title row's boleto, from the first row to the last, handed to
// `escreve` as the row's values and its observation's messages.
template <typename Escreve>
void paraCadaBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao, Escreve&& escreve)
{
    titulos.First();
    const TLeituraLinha leitura(titulos, lista);
    TConsultaObservacaoTitulos consulta(titulos);
    // Read once: its account is the same for every title, or, where it
    // follows the titles, it reads again as they move to another account.
    observacao.Close();
    observacao.Open();
    for (; !titulos.Eof(); titulos.Next()) {
        QString texto;
        if (!observacao.IsEmpty())
            texto = observacao.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
        if (!texto.isEmpty())
            texto = SubstituiMarcadoresObservacao(texto, consulta.Valores(texto), 1, 0, 6).texto;
        escreve(leitura.Valores(), MensagensBoletoPlugBoleto(texto));
    }
}

}  // namespace

QStringList objetosBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao)
{
    QStringList objetos;
    paraCadaBoleto(titulos, lista, observacao, [&](const ValoresLinha& valores, const QStringList& mensagens) {
        objetos << ObjetoBoletoPlugBoleto(lista, valores, mensagens);
    });
    return objetos;
}

// Every boleto written straight into the one array.
QString montarJsonBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao)
{
    TEscritaJson json;
    json.InicioLista();
    paraCadaBoleto(titulos, lista, observacao, [&](const ValoresLinha& valores, const QStringList& mensagens) {
        EscreveBoletoPlugBoleto(json, lista, valores, mensagens);
    });
    json.FimLista();
    return json.Resultado();
}

QString montarJsonImpressaoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, const QStringList& ids)
{
    return ObjetoImpressaoPlugBoleto(lista, TLeituraLinha(titulos, lista).Valores(), ids);
}

}  // namespace zelva::boletos
