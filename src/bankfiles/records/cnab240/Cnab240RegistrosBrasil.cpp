#include "bankfiles/records/cnab240/Cnab240RegistrosBrasil.h"

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteBrasil.h"
#include "frame/layout/Record.h"

namespace zelva::cnab240::brasil {

using layout::Record;
using remessa::CompletaZerosEsquerdaSemAparar;
using remessa::Primeiros;
using remessa::UmaDe;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

// A DOC of this value or more goes by TED.
constexpr std::int64_t kLimiteDocCentavos = 500000;

}  // namespace

bool GrupoA(const QString& m) { return UmaDe(m, {u"01", u"02", u"03", u"04", u"05", u"10"}); }
bool GrupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool GrupoN(const QString& m) { return UmaDe(m, {u"16", u"17", u"18", u"21", u"22", u"23", u"24"}); }
bool TemRegistro(const QString& m) { return GrupoA(m) || GrupoJ(m) || GrupoN(m) || m == QStringLiteral("11"); }

QString NumeroItem(const FonteCampos& item) { return texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed(); }

QString CamaraCompensacao(const QString& modalidade, const FonteCampos& item)
{
    if (texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 1 || UmaDe(modalidade, {u"02", u"04", u"05"}))
        return QStringLiteral("000");
    const QString compensacao = texto(item, "CODIGO_COMPENSACAO");
    if (compensacao.trimmed() == QStringLiteral("018")) {
        const bool abaixo = item.Valor("VALOR_DOCUMENTO").cents() < kLimiteDocCentavos
                            && item.Valor("VALOR_BRUTO").cents() < kLimiteDocCentavos;
        return abaixo ? QStringLiteral("700") : QStringLiteral("018");
    }
    return CompletaZerosEsquerdaSemAparar(Primeiros(layout::toBankAlphabet(compensacao), 3), 3);
}

QString HeaderArquivo(const FonteCampos& parametro, const cnab240::HeaderArquivo& h)
{
    Record r = RegistroHeaderArquivo(leiaute::brasil::headerArquivo(), parametro, h);
    r.set("Convênio", CompletaZerosEsquerdaSemAparar(Primeiros(texto(parametro, "CODIGO_CONVENIO_PAGAMENTO"), 9), 9));
    return r.text();
}

QString HeaderLote(const FonteCampos& parametro, const Lote& lote)
{
    return RegistroHeaderLote(leiaute::brasil::headerLote(), parametro, lote);
}

QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const QString& m = d.modalidade;
    Record r = RegistroSegmentoA(leiaute::brasil::segmentoA(), d, item, v);
    r.set("Câmara de compensação", CamaraCompensacao(m, item));
    if (m == QStringLiteral("10")) {
        // A payment order names no account: the payee draws it at the agency.
        for (const char* campo : {"Banco do favorecido", "Agência do favorecido", "Dígito da agência do favorecido",
                                  "Conta do favorecido", "Dígito da conta do favorecido",
                                  "Dígito da agência/conta do favorecido"})
            r.set(campo, QString());
    } else {
        r.set("Banco do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3));
        r.set("Agência do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 5));
        r.set("Conta do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CONTA_CORRENTE"), 12));
        if (m == QStringLiteral("03"))
            r.set("Dígito da agência do favorecido", QString());
    }
    r.set("Seu número", NumeroItem(item));
    r.set("Complemento do tipo de serviço", QString()).set("Finalidade do DOC/TED", QString());
    r.set("Tipo da conta", QString());
    return r.text();
}

QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    return RegistroSegmentoB(leiaute::brasil::segmentoB(), d, item, v).text();
}

QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const TDateTime vencimento = item.Data("DATA_VENCIMENTO_SEM_FORMATO");
    Record r = RegistroSegmentoJ(leiaute::segmentoJ(), d, item, v, CodigoBarrasSegmentoJ(item, vencimento));
    r.setDate("Data de vencimento", vencimento);
    r.set("Seu número", Primeiros(NumeroItem(item), 20));
    r.set("Nosso número", Primeiros(texto(item, "NOSSO_NUMERO"), 20));
    return r.text();
}

QString SegmentoJ52(const Detalhe& d, const FonteCampos& item, const QString& bancoPagador)
{
    Detalhe pagador = d;
    pagador.codigoBanco = bancoPagador;
    return cnab240::SegmentoJ52(pagador, item);
}

QString SegmentoO(const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroSegmentoO(leiaute::segmentoO(), d, item);
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Seu número", Primeiros(NumeroItem(item), 20));
    return r.text();
}

QString SegmentoW(const Detalhe& d, const FonteCampos& item)
{
    // The bank's W carries the revenue, the contributor and the FGTS
    // identifier before the seal, as Bradesco's does.
    return SegmentoWBradesco(d, item);
}

QString SegmentoN(const Detalhe& d, const FonteCampos& item)
{
    namespace bb = leiaute::brasil;
    const QString& m = d.modalidade;
    const layout::RecordKind& kind = m == QStringLiteral("16")   ? bb::segmentoNDarf()
                                     : m == QStringLiteral("17") ? bb::segmentoNGps()
                                     : m == QStringLiteral("18") ? bb::segmentoNDarfSimples()
                                     : m == QStringLiteral("21") ? bb::segmentoNDarj()
                                                                 : bb::segmentoNGare();
    Record r = RegistroSegmentoN(kind, d, item);
    r.set("Seu número", Primeiros(NumeroItem(item), 20));
    return r.text();
}

QString TrailerLote(const Lote& lote, int quantidadeRegistros, std::int64_t valorCentavos)
{
    Record r = RegistroTrailerLote(leiaute::brasil::trailerLote(), lote.codigoBanco, lote.numero, quantidadeRegistros,
                                   valorCentavos);
    if (GrupoJ(lote.modalidade))
        r.set("Número de aviso de débito", QStringLiteral("000000"));
    return r.text();
}

}  // namespace zelva::cnab240::brasil
