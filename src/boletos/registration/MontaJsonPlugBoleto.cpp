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
    v.texto = campo.AsString();
    // A number as the program shows it unformatted: its decimal comma.
    if (v.tipo == TValorColuna::Flutuante)
        v.texto.replace(u'.', u',');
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

QStringList objetosBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao)
{
    TConsultaObservacaoTitulo consulta;
    QStringList objetos;
    titulos.First();
    const TLeituraLinha leitura(titulos, lista);
    // Read once: its account is the same for every title, or, where it
    // follows the titles, it reads again as they move to another account.
    observacao.Close();
    observacao.Open();
    for (; !titulos.Eof(); titulos.Next()) {
        QString texto;
        if (!observacao.IsEmpty())
            texto = observacao.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
        if (!texto.isEmpty())
            texto = SubstituiMarcadoresObservacao(texto, consulta.Valores(titulos, texto), 1, 0, 6).texto;
        objetos << ObjetoBoletoPlugBoleto(lista, leitura.Valores(), MensagensBoletoPlugBoleto(texto));
    }
    return objetos;
}

QString montarJsonBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao)
{
    return u'[' + objetosBoletoPlugBoleto(titulos, lista, observacao).join(u',') + u']';
}

QString montarJsonImpressaoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, const QStringList& ids)
{
    return ObjetoImpressaoPlugBoleto(lista, TLeituraLinha(titulos, lista).Valores(), ids);
}

}  // namespace zelva::boletos
