/*
 * Fills a Viagem from four nested queries: one header row, then the deliveries, each delivery's
 * notes and each note's product lines. MontaViagemRavex stops when the header is absent; otherwise
 * it walks the deliveries and hands each to preencheNotas, which calls preencheItens for each
 * note. The notes and items queries are single objects, closed, rebound and reopened for each
 * parent row. Sums come back up unrounded and are rounded only when stored in a delivery or the
 * trip. Missing dates leave their fields unassigned, while a malformed coordinate or series, or a
 * note with too many lines, raises an exception.
 */
#include "integrations/ravexsoap/MontaViagemRavex.h"

#include <cmath>
#include <optional>

#include "integrations/trip/ValidacaoRegras.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::ravex {

namespace sql {

// The lists whose notes make the trip: the list itself unless its load was
// transshipped, and the transshipment lists of which it is the master.
#define ZELVA_LISTAS_VIAGEM                                                                                        \
    "SELECT RL.SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.ROMANEIO RL\n"                                                   \
    "         WHERE RL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(RL.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n" \
    "        UNION\n"                                                                                              \
    "        SELECT RT.SEQUENCIAL_ROMANEIO FROM ZELVA_VEN.ROMANEIO RT\n"                                           \
    "         WHERE RT.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO AND RT.TRANSBORDO_CARGA = 1"

// The inner joins decide whether a trip exists: a list that misses one of them gives no row, and
// MontaViagemRavex returns false. Driver, phone and weighing hang on LEFT JOINs, so a list without
// them still travels, with nulls in those columns. A const at namespace scope would be private to
// this file; the extern declarations in the included header are what give these four constants
// external linkage.
const char* const kCabecalho =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, R.SEQUENCIAL_TRANSPORTADORA, CI.CODIGO_MUNICIPIO_IBGE,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, RV.NOME NOME_REGIAO, PA.TEMPERATURA_MINIMA, PA.TEMPERATURA_MAXIMA,\n"
    "       F.NOME NOME_MOTORISTA, R.PLACA_VEICULO, EN.FONE FONE_MOTORISTA, PA.TIPO_MONITORAMENTO, PE.PESO_BRUTO\n"
    "  FROM ZELVA_VEN.ROMANEIO R\n"
    "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN ZELVA_FIN.CEP CP ON CP.CEP = E.CEP\n"
    "  JOIN ZELVA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
    "  JOIN ZELVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "  JOIN ZELVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_PEC.PESAGEM PE ON PE.ID_PESAGEM = R.ID_PESAGEM\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// One row per delivery: the trip's authorised notes by their order's
// delivery place, or "C" and the order's client when it has none, with the
// place's data (the client's without a place) and the largest loading
// order; every row with the latest delivery date (the order's, else the
// note's exit) of the whole trip.
const char* const kEntregas =
    "SELECT NVL(TO_CHAR(P.SEQUENCIAL_LOCAL_ENTREGA), 'C' || P.CODIGO_CLIENTE) CHAVE,\n"
    "       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END) BAIRRO,\n"
    "       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END) CIDADE,\n"
    "       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,\n"
    "       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO || ' ' || C.NUMERO\n"
    "                ELSE LE.ENDERECO || ' ' || LE.NUMERO END) ENDERECO,\n"
    "       MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END, '0'))\n"
    "           LATITUDE,\n"
    "       MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END, '0'))\n"
    "           LONGITUDE,\n"
    "       MAX(C.RAZAO_SOCIAL) RAZAO_SOCIAL, MAX(P.CODIGO_CLIENTE) CODIGO_CLIENTE,\n"
    "       NVL(MAX(P.SEQUENCIAL_LOCAL_ENTREGA), 0) LOCAL_ENTREGA, MAX(P.ORDEM_CARREGAMENTO) ORDEM_CARREGAMENTO,\n"
    "       (SELECT MAX(NVL(P2.DATA_ENTREGA, N2.DATA_SAIDA))\n"
    "          FROM ZELVA_MAT.NOTA_SAIDA N2\n"
    "          JOIN ZELVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO\n"
    "         WHERE N2.SITUACAO = 'I'\n"
    "           AND P2.SEQUENCIAL_ROMANEIO IN (" ZELVA_LISTAS_VIAGEM
    ")) DATA_ENTREGA\n"
    "  FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE N.SITUACAO = 'I'\n"
    "   AND P.SEQUENCIAL_ROMANEIO IN (" ZELVA_LISTAS_VIAGEM
    ")\n"
    " GROUP BY NVL(TO_CHAR(P.SEQUENCIAL_LOCAL_ENTREGA), 'C' || P.CODIGO_CLIENTE)\n"
    " ORDER BY MAX(P.ORDEM_CARREGAMENTO)";

// The notes of one delivery: those of the place, or, for a delivery of a
// client without a place, the client's notes whose order has no place (and
// those alone: a note is delivered once). A note whose order has no
// representative registered is not delivered by the trip.
const char* const kNotas =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SERIE, N.PESO_BRUTO, N.PESO_LIQUIDO, N.VALOR_TOTAL,\n"
    "       N.OBSERVACOES_CORPO || ' ' || N.OBSERVACOES_ADICIONAIS OBSERVACOES,\n"
    "       NVL(P.DATA_ENTREGA, N.DATA_SAIDA) DATA_ENTREGA, P.ORDEM_CARREGAMENTO, P.CODIGO_REPRESENTANTE,\n"
    "       C.RAZAO_SOCIAL, RE.E_MAIL, RE.FONE, RE.RAZAO_SOCIAL NOME_REPRESENTANTE\n"
    "  FROM ZELVA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELVA_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    " WHERE N.SITUACAO = 'I'\n"
    "   AND N.SEQUENCIAL_ROMANEIO IN (" ZELVA_LISTAS_VIAGEM
    ")\n"
    "   AND ((:LOCAL_ENTREGA > 0 AND P.SEQUENCIAL_LOCAL_ENTREGA = :LOCAL_ENTREGA)\n"
    "        OR (:LOCAL_ENTREGA = 0 AND P.SEQUENCIAL_LOCAL_ENTREGA IS NULL AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE))\n"
    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA";

// The lines of an authorised note with each product's batch summary in the
// note's order: the earliest production and expiry dates of its batches,
// the batches' weight, the weight shipped gross (the item's gross weight
// when it ships by it, else its weight and, but for a carcass, its wraps,
// packing and production tare per unit invoiced), the batches' tare and the
// tare of their wraps; what is absent counts as 0.
const char* const kItens =
    "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, I.PESO, I.QUANTIDADE, I.VALOR_UNITARIO, U.DESCRICAO UNIDADE,\n"
    "       B.DATA_PRODUCAO, B.DATA_VALIDADE, B.PESO_LOTE, B.PESO_EMBARCADO, B.TARA_LOTES, B.TARA_EMBALAGENS\n"
    "  FROM ZELVA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELVA_MAT.UNIDADE_MEDIDA U ON U.UNIDADE = NVL(I.UNIDADE_MEDIDA, PR.UNIDADE_MEDIDA)\n"
    "  LEFT JOIN (SELECT IP.SEQUENCIAL_PRODUTO, MIN(LO.DATA_PRODUCAO) DATA_PRODUCAO,\n"
    "                    MIN(LO.DATA_VALIDADE) DATA_VALIDADE, SUM(NVL(IL.PESO, 0)) PESO_LOTE,\n"
    "                    SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN NVL(IP.QUANTIDADE_PESO_BRUTO, 0)\n"
    "                             ELSE NVL(IP.QUANTIDADE_PESO, 0)\n"
    "                                  + CASE WHEN NVL(PR2.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0\n"
    "                                         ELSE (NVL(PR2.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR2.QUANTIDADE_EMBALAGEM, "
    "0)\n"
    "                                               + NVL(EM.PESO, 0) + NVL(PR2.TARA_PRODUCAO, 0))\n"
    "                                              * NVL(IP.QUANTIDADE_FATURAR, 0) END END) PESO_EMBARCADO,\n"
    "                    SUM(LO.TARA_TOTAL) TARA_LOTES,\n"
    "                    SUM(NVL(LO.QUANTIDADE, 0) * NVL(PR2.EMBALAGEM_INDIVIDUAL, 0) + NVL(EM.PESO, 0)\n"
    "                        + NVL(PR2.EMBALAGEM_COLETIVA, 0)) TARA_EMBALAGENS\n"
    "               FROM ZELVA_VEN.ITEM_PEDIDO IP\n"
    "               JOIN ZELVA_VEN.PRODUTO PR2 ON PR2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "               LEFT JOIN ZELVA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR2.ID_EMBALAGEM\n"
    "               LEFT JOIN ZELVA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "               LEFT JOIN ZELVA_PCP.LOTE_ENTRADA LO ON LO.ID_LOTE_ENTRADA = IL.ID_LOTE_ENTRADA\n"
    "              WHERE IP.SEQUENCIAL_PEDIDO = (SELECT NP.SEQUENCIAL_PEDIDO FROM ZELVA_MAT.NOTA_SAIDA NP\n"
    "                                             WHERE NP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)\n"
    "              GROUP BY IP.SEQUENCIAL_PRODUTO) B ON B.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND N.SITUACAO = 'I'\n"
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA";

#undef ZELVA_LISTAS_VIAGEM

}  // namespace sql

namespace {

// One blank, assigned to text fields for which none of the queries reads a value, so that they are
// set instead of left unassigned.
const QString kBranco = QStringLiteral(" ");

// The name is the column's alias in the SELECT, such as NOME_MOTORISTA. It is looked up at run
// time, so an alias renamed in the sql constants must be renamed in the calls as well; the
// compiler will not notice.
QString textoViagem(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// For 32-bit numbers. The keys that bind one query to the next (list, place, client and note) are
// passed as doubles instead.
std::int32_t inteiroViagem(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsInteger(); }

// The number at its column's scale, null read as 0.
Decimal decimalViagem(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsDecimal(); }

// A coordinate, kept as text: its digits as written.
Decimal coordenada(TQuery& q, const char* nome)
{
    // A null coordinate has already become '0' in kEntregas, so it parses as zero and passes. Text
    // that does not parse stops the whole trip: the exception leaves MontaViagemRavex, and no
    // delivery goes out with a made-up position.
    const QString t = textoViagem(q, nome).trimmed();
    const auto d = Decimal::parse(t);
    if (!d)
        throw EConvertError(QStringLiteral("A coordenada \"%1\" do local de entrega não é um número.").arg(t));
    return *d;
}

// A stored date and time is the company's wall clock: it goes out as that
// moment of the workstation's zone, with its offset, so the service reads
// the instant it is.
std::optional<QDateTime> momentoViagem(TQuery& q, const char* nome)
{
    // Null is tested before the conversion and comes back as an empty optional, so callers can
    // tell "no date" from a real one and leave the field unassigned.
    const TField& f = q.FieldByName(QLatin1String(nome));
    if (f.IsNull())
        return std::nullopt;
    return toQDateTime(f.AsDateTime());
}

// Sums shown as "0.0": one place, "." between.
Decimal umaCasa(const Decimal& soma) { return soma.rounded(1); }

// Turns the rows of the items query into the note's lines. The caller must have opened the query
// for this very note and already set nota.Numero, which the overflow message quotes.
void preencheItens(NotaFiscal& nota, TQuery& itens)
{
    itens.First();
    nota.Itens.specify();
    nota.Itens.reserve(std::size_t(itens.RecordCount()));
    // Read once, so that the days to expiry of all the note's lines are counted from the same
    // moment.
    const TDateTime agora = Now();
    int linha = 0;
    for (; !itens.Eof(); itens.Next()) {
        if (++linha > 255)
            throw Exception(QStringLiteral("A nota %1 tem mais de 255 itens, o que a viagem da Ravex não comporta.")
                                .arg(nota.Numero.value()));
        Item& item = nota.Itens.add();
        item.Codigo = textoViagem(itens, "CODIGO_PRODUTO");
        item.Descricao = textoViagem(itens, "DESCRICAO");
        item.PesoUnitario = decimalViagem(itens, "PESO");
        item.Quantidade = decimalViagem(itens, "QUANTIDADE");
        item.Sequencia = std::uint8_t(linha);
        item.Unidade = textoViagem(itens, "UNIDADE");
        item.ValorUnitario = decimalViagem(itens, "VALOR_UNITARIO");
        item.CubagemUnitaria = Decimal();
        // Without a batch there is no expiry to count the days to.
        const TField& validade = itens.FieldByName(QStringLiteral("DATA_VALIDADE"));
        // The difference of two date-times is in days, and trunc cuts towards zero. Seen at noon
        // on the 7th, an expiry at midnight starting the 10th is 2.5 days away and gives 2; one
        // that passed 1.5 days ago gives -1. Less than a day either way gives 0, the same as no
        // expiry date.
        item.DiasValidade = validade.IsNull() ? 0 : std::int32_t(std::trunc(validade.AsDateTime() - agora));
        // A product without a batch has no dates, and both fields then stay unassigned; no
        // substitute date is sent.
        if (const auto fabricacao = momentoViagem(itens, "DATA_PRODUCAO"))
            item.FabricadoEm = *fabricacao;
        if (const auto vence = momentoViagem(itens, "DATA_VALIDADE"))
            item.ValidoAte = *vence;
        item.Lote = kBranco;
        item.PesoLiquidoUnitario = Decimal();
        // Zero covers two cases: the order has no batch summary for the product, where the left
        // join gives null, or its batches add up to no weight. Both fall back to the weight
        // shipped gross, which kItens works out from the order's items.
        const Decimal pesoLote = decimalViagem(itens, "PESO_LOTE");
        if (pesoLote.isZero()) {
            item.PesoTotalBruto = decimalViagem(itens, "PESO_EMBARCADO");
        } else {
            // The null test must be made on the field, because decimalViagem would turn null into
            // 0 and hide the difference. SUM gives null only when no batch has a tare recorded,
            // and the wraps' tare then stands in. With batches of 100, a recorded tare of 4 gives
            // 104; with none recorded and wraps of 3, the result is 103. A recorded tare of 0 is
            // kept and gives 100.
            const bool semTaraLotes = itens.FieldByName(QStringLiteral("TARA_LOTES")).IsNull();
            item.PesoTotalBruto = decimalViagem(itens, semTaraLotes ? "TARA_EMBALAGENS" : "TARA_LOTES") + pesoLote;
        }
        item.PesoTotalLiquido = decimalViagem(itens, "PESO");
    }
}

// Gross weight and value of one delivery's notes, unrounded; the caller rounds them when it fills
// the delivery.
struct Somas {
    Decimal peso;
    Decimal valor;
};

// The delivery's notes, with their weight and value added to the
// delivery's sums and the value to the trip's.
Somas preencheNotas(Entrega& entrega, TQuery& notas, TQuery& itens, Decimal& valorViagem)
{
    // Every note of the delivery carries the latest delivery date of them
    // all.
    std::optional<QDateTime> ultima;
    // The latest date has to be known before the first note is written, so the rows are walked
    // twice: once here for the date, then again from First() to fill the notes. Notes without a
    // date are skipped; if none has one, the estimates below stay unassigned.
    for (notas.First(); !notas.Eof(); notas.Next())
        if (const auto d = momentoViagem(notas, "DATA_ENTREGA"); d && (!ultima || *d > *ultima))
            ultima = d;
    Somas somas;
    entrega.NotasFiscais.specify();
    entrega.NotasFiscais.reserve(std::size_t(notas.RecordCount()));
    for (notas.First(); !notas.Eof(); notas.Next()) {
        // This reference is used only within its own turn of the loop; nothing holds on to an
        // entry of the list across the next add().
        NotaFiscal& nota = entrega.NotasFiscais.add();
        nota.DivisaoEmpresarial = 1;
        nota.CodigoPromotor = kBranco;
        nota.CodigoSupervisor = kBranco;
        nota.CodigoGerente = kBranco;
        nota.CodigoVendedor = textoViagem(notas, "CODIGO_REPRESENTANTE");
        nota.Cubagem = Decimal();
        if (ultima) {
            // Start and end take the same moment, since the database gives one delivery date and
            // no time window. Notes dated the 3rd and the 5th in one delivery both go out with the
            // 5th.
            nota.EstimativaInicio = *ultima;
            nota.EstimativaFim = *ultima;
        }
        // Set before the series check and before preencheItens, because both quote it in their
        // error messages.
        nota.Numero = textoViagem(notas, "NOTA_SAIDA");
        nota.Observacoes = textoViagem(notas, "OBSERVACOES");
        // Kept in locals because the same figures go into the note as they are and into the sums
        // below.
        const Decimal peso = decimalViagem(notas, "PESO_BRUTO");
        const Decimal valor = decimalViagem(notas, "VALOR_TOTAL");
        nota.Peso = peso;
        nota.Referencia = textoViagem(notas, "RAZAO_SOCIAL");
        nota.Sequencia = std::int16_t(inteiroViagem(notas, "ORDEM_CARREGAMENTO"));
        nota.Valor = valor;
        nota.EmailVendedor = textoViagem(notas, "E_MAIL");
        nota.FoneVendedor = textoViagem(notas, "FONE");
        nota.NomeVendedor = textoViagem(notas, "NOME_REPRESENTANTE");
        // The list holds pointers because a braced list copies its elements: given the fields
        // themselves, the loop would fill the copies and leave the note's own fields unset.
        for (Campo<QString>* branco :
             {&nota.EmailGerente, &nota.EmailPromotor, &nota.EmailSupervisor, &nota.FoneGerente, &nota.FonePromotor,
              &nota.FoneSupervisor, &nota.NomeGerente, &nota.NomePromotor, &nota.NomeSupervisor})
            *branco = kBranco;
        nota.PesoLiquido = decimalViagem(notas, "PESO_LIQUIDO");
        nota.TipoOperacao = QStringLiteral("E");
        bool serie = false;
        // The series is stored as text but sent as a number: " 1 " and "001" both give 1, while
        // "U" or an empty series clears the flag and throws, which ends the whole trip and not
        // just this note.
        nota.Serie = textoViagem(notas, "SERIE").trimmed().toInt(&serie);
        if (!serie)
            throw EConvertError(QStringLiteral("A série \"%1\" da nota %2 não é um número.")
                                    .arg(textoViagem(notas, "SERIE"), nota.Numero.value()));

        // The one items query runs again for each note. It is a separate object from notas, whose
        // cursor must keep its place while the lines are read.
        itens.Close();
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            .SetAsFloat(notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        itens.Open();
        preencheItens(nota, itens);

        somas.peso = somas.peso + peso;
        somas.valor = somas.valor + valor;
        // The trip's total takes the unrounded values of the notes, across all deliveries, through
        // the caller's variable.
        valorViagem = valorViagem + valor;
    }
    return somas;
}

}  // namespace

// An exception from a conversion, a long note or the database leaves viagem partly filled, so a
// caller that catches one must discard the object. Only a false return guarantees that it was not
// touched.
bool MontaViagemRavex(Viagem& viagem, double sequencialRomaneio)
{
    TQuery cabecalho;
    cabecalho.SQL.Add(QString::fromUtf8(sql::kCabecalho));
    cabecalho.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    cabecalho.Open();
    // Tested before the first assignment, which is what keeps the trip empty on a false return.
    if (cabecalho.IsEmpty())
        return false;

    viagem.Identificador = integracao::NumeroRomaneio(sequencialRomaneio);
    viagem.IdCliente = 0;
    viagem.IdEmbarcador = 0;
    viagem.IdUnidade = 0;
    viagem.IdCooperativa = 0;
    viagem.CNPJUnidade = textoViagem(cabecalho, "CGC");
    viagem.IdTransportadora = inteiroViagem(cabecalho, "SEQUENCIAL_TRANSPORTADORA");
    viagem.CodigoOrigem = textoViagem(cabecalho, "CODIGO_MUNICIPIO_IBGE");
    viagem.Origem = kBranco;
    viagem.CodigoDestino = textoViagem(cabecalho, "SEQUENCIAL_REGIAO_VENDA");
    viagem.Destino = textoViagem(cabecalho, "NOME_REGIAO");
    viagem.TemperaturaMinima = inteiroViagem(cabecalho, "TEMPERATURA_MINIMA");
    viagem.TemperaturaMaxima = inteiroViagem(cabecalho, "TEMPERATURA_MAXIMA");
    viagem.Produto = kBranco;
    viagem.Observacoes = kBranco;
    viagem.Motorista = textoViagem(cabecalho, "NOME_MOTORISTA");
    viagem.Placa = textoViagem(cabecalho, "PLACA_VEICULO");
    viagem.FoneMotorista = textoViagem(cabecalho, "FONE_MOTORISTA");
    viagem.Tipo = textoViagem(cabecalho, "TIPO_MONITORAMENTO");
    // This is the weight from the list's weighing, not the sum of the deliveries, so the two may
    // differ. Without a weighing it is 0.
    viagem.Peso = decimalViagem(cabecalho, "PESO_BRUTO");
    viagem.Cubagem = Decimal();
    viagem.ViagemPrioritaria = 0;

    TQuery entregas;
    entregas.SQL.Add(QString::fromUtf8(sql::kEntregas));
    entregas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    entregas.Open();
    TQuery notas;
    notas.SQL.Add(QString::fromUtf8(sql::kNotas));
    // The list is bound once and stays the same for every reopening; the loop sets only the place
    // and the client.
    notas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    TQuery itens;
    itens.SQL.Add(QString::fromUtf8(sql::kItens));

    viagem.Entregas.specify();
    viagem.Entregas.reserve(std::size_t(entregas.RecordCount()));
    Decimal valorViagem;
    std::optional<QDateTime> inicio;
    // Kept as optionals so that the first dated delivery sets both ends, and a trip with no dates
    // leaves its estimates unassigned.
    std::optional<QDateTime> fim;
    for (; !entregas.Eof(); entregas.Next()) {
        Entrega& entrega = viagem.Entregas.add();
        entrega.Sequencia = std::int16_t(inteiroViagem(entregas, "ORDEM_CARREGAMENTO"));
        entrega.Codigo = textoViagem(entregas, "CODIGO");
        entrega.Referencia = textoViagem(entregas, "RAZAO_SOCIAL");
        entrega.Latitude = coordenada(entregas, "LATITUDE");
        entrega.Longitude = coordenada(entregas, "LONGITUDE");
        const auto data = momentoViagem(entregas, "DATA_ENTREGA");
        if (data) {
            entrega.EstimativaInicio = *data;
            entrega.EstimativaFim = *data;
            // kEntregas repeats the trip's latest date on every row, so both ends come out equal:
            // orders due on the 3rd and the 5th give rows that all say the 5th. The comparison
            // would matter if the query gave each delivery its own date.
            if (!inicio || *data < *inicio)
                inicio = data;
            if (!fim || *data > *fim)
                fim = data;
        }
        entrega.Cubagem = Decimal();
        entrega.Endereco = textoViagem(entregas, "ENDERECO");
        entrega.Bairro = textoViagem(entregas, "BAIRRO");
        entrega.Cidade = textoViagem(entregas, "CIDADE");

        // LOCAL_ENTREGA picks the branch of kNotas. Place 7 fetches the notes of place 7, whatever
        // the client; 0 means no place, and CODIGO_CLIENTE then selects that client's notes
        // without one. Both must be rebound for each delivery, or the previous one's notes would
        // be read.
        notas.Close();
        notas.ParamByName(QStringLiteral("LOCAL_ENTREGA"))
            .SetAsFloat(entregas.FieldByName(QStringLiteral("LOCAL_ENTREGA")).AsFloat());
        notas.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
            .SetAsFloat(entregas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
        notas.Open();
        const Somas somas = preencheNotas(entrega, notas, itens, valorViagem);
        // Rounding comes after adding: two notes of 10.04 make 20.08 and go out as 20.1, where
        // rounding them first would give 20.0.
        entrega.Peso = umaCasa(somas.peso);
        entrega.Valor = umaCasa(somas.valor);
    }

    // Rounded from the notes' exact values, so it need not equal the sum of the deliveries shown.
    // Two deliveries of 10.04 go out as 10.0 each, but the trip as 20.1.
    viagem.Valor = umaCasa(valorViagem);
    if (inicio)
        viagem.EstimativaInicio = *inicio;
    if (fim)
        viagem.EstimativaFim = *fim;
    return true;
}

}  // namespace zelva::ravex
