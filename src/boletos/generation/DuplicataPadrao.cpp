/*
 * Builds, shows and exports the two-copy trade bill for a list of outgoing notes. Both entry
 * points write the note keys to the shared selection list, construct the report object, open its
 * query and clear the list again once the output is done. The constructor assembles the query from
 * two branches and draws the same layout twice on one detail band, so each row fills a page. The
 * exported function turns the host's raw addresses into a key list and a file name, then hands
 * them to the PDF route. The list must be filled before the query opens, because the statement
 * reads the notes from it.
 */
#include "boletos/generation/DuplicataPadrao.h"

#include <cmath>
#include <cstdint>

#include "frame/SqlRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"

namespace zelva::boletos {
namespace {

// Must stay equal to the literal 8 in the CHAVE condition of the statement below; if only one of
// them changes, the query selects other rows than those inserted here.
constexpr int kChaveNotas = 8;

// One branch of the statement: the titles of the note itself, or those of
// its order, with the value each duplicata carries.
QString ramo(const QString& valor, const QString& relacao)
{
    // The value expression goes in twice, as the figure and as the argument of EXTENSO, so amount
    // and words cannot disagree. The two-argument arg() replaces both markers in one pass.
    // ESPECIE_COBRANCA supplies no column, yet its inner join still drops a title without a
    // matching ID_ESPECIE_COBRANCA.
    return QStringLiteral(
               "SELECT /*PRG# 9070*/ E.RAZAO_SOCIAL EMPRESA,\n"
               "       E.ENDERECO || ' ' || E.NUMERO ENDERECO_EMPRESA,\n"
               "       E.BAIRRO BAIRRO_EMPRESA,\n"
               "       E.CIDADE || '-' || E.UF || '             Fone ' || E.TELEFONE CIDADE_FONE_EMPRESA,\n"
               "       'Insc. CNPJ: ' || E.CNPJ || '             Insc. Est.: ' || E.INSCRICAO_ESTADUAL CNPJ_INSC_EMPRESA,\n"
               "       N.NOTA_SAIDA NUMERO_FATURA, N.VALOR_TOTAL VALOR_FATURA,\n"
               "       T.NUMERO_TITULO NUMERO_DUPLICATA, %1 VALOR_DUPLICATA,\n"
               "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.DESCONTO, T.DATA_DESCONTO,\n"
               "       C.RAZAO_SOCIAL SACADO, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CIDADE, C.UF, C.CEP,\n"
               "       ZELVA.FORMATA_CNPJ(C.CGC) CNPJ, C.INSCRICAO_ESTADUAL,\n"
               "       '**' || ZELVA.EXTENSO(%1) || '**' VALOR_EXTENSO,\n"
               "       N.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER, E.LOGOTIPO,\n"
               "       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '\n"
               "         || E.RAZAO_SOCIAL || '., ou à sua ordem na praça e vencimento acima indicados.' MENSAGEM\n"
               "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_MAT.NOTA_SAIDA N,\n"
               "       ZELVA_FIN.ESPECIE_COBRANCA EC, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E\n"
               " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "   AND %2\n"
               "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
               "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "   AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS)\n"
               "   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 8)\n")
        .arg(valor, relacao);
}

// Millimetres of the layout in report units.
int mm(double milimetros) { return int(std::lround(milimetros * kReportUnitsPerMm)); }

// The style hint lets Qt pick another sans-serif face where Arial is not installed, so the
// measured boxes still receive similar text.
QFont arial(double pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Italic in both weights; the layout uses it for the company heading alone, while the remaining
// texts take the upright font above.
QFont times(double pontos, bool negrito)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(true);
    return f;
}

// One copy of the bill on the detail band, its frame `topo` millimetres
// down: the elements are named after what they print, with the copy's
// number after them.
class Via {
public:
    // Keeps references to the band and the query, so both must outlive it. The elements it adds do
    // not refer back to it, which lets the constructor use it as a local.
    Via(TQRBand& banda, TQuery& dados, int numero, double topo)
        : m_banda(banda), m_dados(dados), m_sufixo(QStringLiteral("_%1").arg(numero)), m_topo(topo)
    {
    }

    void caixa(const char* nome, double x, double y, double w, double h, bool cinza = false)
    {
        auto& s = m_banda.Add<TQRShape>(QLatin1String(nome) + m_sufixo);
        posiciona(s, x, y, w, h);
        if (cinza)
            s.BrushColor = QColor(0xD9, 0xD9, 0xD9);
    }

    // The text is fixed when the layout is built, unlike the column elements, which are given a
    // dataset and a field name.
    TQRLabel& rotulo(const char* nome, const QString& texto, double x, double y, double w, double h, QFont fonte,
                     TAlignment alinhamento = taLeftJustify)
    {
        auto& l = m_banda.Add<TQRLabel>(QLatin1String(nome) + m_sufixo);
        posiciona(l, x, y, w, h);
        l.Caption = texto;
        texto_(l, fonte, alinhamento);
        return l;
    }

    TQRDBText& campo(const char* coluna, double x, double y, double w, double h, QFont fonte,
                     TAlignment alinhamento = taLeftJustify, const QString& mascara = QString())
    {
        // The column doubles as the element name here, so a column wanted twice on one copy has to
        // go through campoComo for a distinct name.
        return campoComo(coluna, coluna, x, y, w, h, std::move(fonte), alinhamento, mascara);
    }

    // A column printed a second time on the copy, under a name of its own.
    TQRDBText& campoComo(const char* nome, const char* coluna, double x, double y, double w, double h, QFont fonte,
                         TAlignment alinhamento = taLeftJustify, const QString& mascara = QString())
    {
        auto& t = m_banda.Add<TQRDBText>(QLatin1String(nome) + m_sufixo);
        posiciona(t, x, y, w, h);
        // Stores the address of the query, not a row: the element is created before the query is
        // opened and is bound to it by column name.
        t.DataSet = &m_dados;
        t.DataField = QLatin1String(coluna);
        t.Mask = mascara;
        texto_(t, fonte, alinhamento);
        return t;
    }

    // The picture is left unset; the caller keeps the returned reference and fills it for each
    // row.
    TQRImage& imagem(const char* nome, double x, double y, double w, double h)
    {
        auto& i = m_banda.Add<TQRImage>(QLatin1String(nome) + m_sufixo);
        posiciona(i, x, y, w, h);
        return i;
    }

private:
    void posiciona(TQRPrintable& e, double x, double y, double w, double h)
    {
        e.Left = mm(x);
        // The offset of the copy is added before rounding, so the position is rounded once. A y of
        // 32.5 on the second copy becomes mm(173.5), while on the first it is mm(32.5).
        e.Top = mm(m_topo + y);
        e.Width = mm(w);
        e.Height = mm(h);
    }
    static void texto_(TQRCustomLabel& l, QFont fonte, TAlignment alinhamento)
    {
        // With a fixed size and word wrap, a long text breaks inside its box instead of widening
        // over its neighbours.
        l.AutoSize = false;
        l.WordWrap = true;
        l.Font = std::move(fonte);
        l.Alignment = alinhamento;
    }

    TQRBand& m_banda;
    TQuery& m_dados;
    QString m_sufixo;
    double m_topo;
};

// A value that is zero prints empty: a title without discount shows the
// discount line's labels alone.
void vazioQuandoZero(TQRDBText& campo)
{
    // Captures nothing and works from the sender, so it can be attached to any amount column and
    // keeps no reference to the layout code.
    campo.OnPrint = [](const TQRDBText& sender, QString& valor) {
        if (sender.DataSet->FieldByName(sender.DataField).AsCurrency() == Currency())
            valor.clear();
    };
}

// The bill, top to bottom, in a frame of 197,3 x 133,6 mm.
TQRImage& desenhaVia(Via& v, int numero)
{
    const QString data = QStringLiteral("dd/mm/yyyy");
    const QString valor = QStringLiteral("#,##0.00");
    v.caixa("Moldura", 0, 0, 197.3, 133.6);

    v.caixa("CaixaLogotipo", 0.75, 0.75, 54.8, 31.0);
    // Inset by 1 mm on each side of its box: 54.8 x 31.0 becomes 52.8 x 29.0, which keeps the
    // picture off the border.
    TQRImage& logotipo = v.imagem("LOGOTIPO", 1.75, 1.75, 52.8, 29.0);
    v.caixa("CaixaEmpresa", 56.05, 0.75, 140.5, 23.5);
    v.campo("EMPRESA", 57.0, 2.0, 138.6, 6.5, times(12, true), taCenter);
    v.campo("ENDERECO_EMPRESA", 57.0, 9.0, 138.6, 4.5, times(10, false), taCenter);
    v.campo("CIDADE_FONE_EMPRESA", 57.0, 13.5, 138.6, 4.5, times(10, false), taCenter);
    v.campo("CNPJ_INSC_EMPRESA", 57.0, 18.0, 138.6, 4.5, times(10, false), taCenter);
    v.caixa("CaixaEmissao", 56.05, 24.85, 140.5, 6.9);
    v.rotulo("RotuloEmissao", QStringLiteral("DATA DE EMISSÃO:"), 58.0, 26.3, 50.0, 4.5, arial(10, true));
    v.campo("DATA_EMISSAO", 120.0, 25.8, 74.5, 5.5, arial(12, true), taRightJustify, data);

    // The bill's figures: the note and the duplicata, its due date, and
    // the box of the financial institution beside them.
    const double topo = 32.5;
    // The three headings span the columns below them: 49.0 is 27 + 22, 52.0 is 27 + 25, and the
    // third starts at 101.75 where the second ends. A changed column width must be carried over
    // here.
    v.caixa("CaixaFatura", 0.75, topo, 49.0, 5.5, true);
    v.caixa("CaixaDuplicata", 49.75, topo, 52.0, 5.5, true);
    v.caixa("CaixaVencimento", 101.75, topo, 28.15, 5.5, true);
    v.rotulo("RotuloFatura", QStringLiteral("F A T U R A"), 0.75, topo + 0.8, 49.0, 4.5, arial(10, true), taCenter);
    v.rotulo("RotuloDuplicata", QStringLiteral("D U P L I C A T A"), 49.75, topo + 0.8, 52.0, 4.5, arial(10, true), taCenter);
    v.rotulo("RotuloVencimento", QStringLiteral("VENCIMENTO"), 101.75, topo + 0.8, 28.15, 4.5, arial(10, true), taCenter);
    struct Coluna {
        const char* nome;
        const char* titulo;
        const char* campo;
        double x, w;
        bool valor;
    };
    // Each x is the preceding x plus its width: 0.75 + 27 = 27.75, + 22 = 49.75, + 27 = 76.75, +
    // 25 = 101.75. The last flag selects the money mask; numbers print without one.
    static const Coluna colunas[] = {
        {"ValorFatura", "Valor R$", "VALOR_FATURA", 0.75, 27.0, true},
        {"NumeroFatura", "Número", "NUMERO_FATURA", 27.75, 22.0, false},
        {"ValorDuplicata", "Valor R$", "VALOR_DUPLICATA", 49.75, 27.0, true},
        {"NumeroDuplicata", "N° Ordem", "NUMERO_DUPLICATA", 76.75, 25.0, false},
    };
    for (const Coluna& c : colunas) {
        // The joined name is a temporary that lives until the end of the statement. That is enough
        // because caixa builds its own string from it during the call, as rotulo does below.
        v.caixa((QByteArray("Titulo") + c.nome).constData(), c.x, topo + 5.5, c.w, 5.0);
        v.caixa((QByteArray("Caixa") + c.nome).constData(), c.x, topo + 10.5, c.w, 7.0);
        v.rotulo((QByteArray("Rotulo") + c.nome).constData(), QString::fromUtf8(c.titulo), c.x, topo + 6.2, c.w, 4.0,
                 arial(10), taCenter);
        v.campo(c.campo, c.x + 0.5, topo + 11.8, c.w - 1.0, 4.8, arial(10), taCenter, c.valor ? valor : QString());
    }
    // One 12 mm box covers the height of the caption and value rows beside it (5 + 7), so its
    // bottom edge lines up with theirs.
    v.caixa("CaixaDataVencimento", 101.75, topo + 5.5, 28.15, 12.0);
    v.campo("DATA_VENCIMENTO", 101.75, topo + 9.0, 28.15, 5.0, arial(11, true), taCenter, data);
    v.caixa("CaixaDesconto", 0.75, topo + 18.5, 129.15, 6.9);
    v.rotulo("RotuloDesconto", QStringLiteral("Desconto de "), 2.0, topo + 19.8, 22.0, 4.5, arial(10));
    vazioQuandoZero(v.campo("DESCONTO", 24.0, topo + 19.8, 24.0, 4.5, arial(10), taRightJustify, valor));
    v.rotulo("RotuloAte", QStringLiteral("até"), 50.0, topo + 19.8, 8.0, 4.5, arial(10), taCenter);
    v.campo("DATA_DESCONTO", 59.0, topo + 19.8, 26.0, 4.5, arial(10), taLeftJustify, data);
    // Its height of 25.4 reaches from the headings to the foot of the discount box (18.5 + 6.9),
    // and its right edge, 130.65 + 65.9 = 196.55, meets that of the full-width boxes.
    v.caixa("CaixaInstituicao", 130.65, topo, 65.9, 25.4);
    v.rotulo("RotuloInstituicao", QStringLiteral("Para uso da Instituição Financeira"), 130.65, topo + 1.0, 65.9, 4.5,
             arial(10), taCenter);

    // The payer.
    const double sacado = 58.7;
    v.caixa("CaixaSacado", 0.75, sacado, 195.8, 24.1);
    struct Linha {
        const char* nome;
        const char* rotulo;
        const char* campo;
        double y;
    };
    // A null column marks a row that gets its label only; its value is added after the loop.
    static const Linha linhas[] = {
        {"RotuloSacado", "Nome Sacado:", "SACADO", 1.2},
        {"RotuloEndereco", "Endereço:", "ENDERECO", 5.8},
        {"RotuloMunicipio", "Município:", "CIDADE", 10.4},
        {"RotuloPraca", "Praça Pagto.:", nullptr, 15.0},
        {"RotuloCnpj", "Insc. CNPJ N°:", "CNPJ", 19.6},
    };
    for (const Linha& l : linhas) {
        v.rotulo(l.nome, QString::fromUtf8(l.rotulo), 1.5, sacado + l.y, 29.0, 4.3, arial(10), taRightJustify);
        // Comparing through QByteArray compares the characters, not the pointers. The city is cut
        // to 78 mm, ending at 109.5, because the state label starts at 110 on the same line.
        if (l.campo)
            v.campo(l.campo, 31.5, sacado + l.y, l.campo == QByteArray("CIDADE") ? 78.0 : 163.0, 4.3, arial(10, true));
    }
    // The place of payment is the payer's city.
    v.campoComo("PRACA_PAGAMENTO", "CIDADE", 31.5, sacado + 15.0, 163.0, 4.3, arial(10, true));
    v.rotulo("RotuloEstado", QStringLiteral("Estado:"), 110.0, sacado + 10.4, 16.0, 4.3, arial(10), taRightJustify);
    v.campo("UF", 127.0, sacado + 10.4, 12.0, 4.3, arial(10, true));
    v.rotulo("RotuloCep", QStringLiteral("Cep:"), 140.0, sacado + 10.4, 12.0, 4.3, arial(10), taRightJustify);
    v.campo("CEP", 153.0, sacado + 10.4, 42.0, 4.3, arial(10, true));
    v.rotulo("RotuloInscricao", QStringLiteral("Inscr. Est. N°:"), 100.0, sacado + 19.6, 32.0, 4.3, arial(10), taRightJustify);
    v.campo("INSCRICAO_ESTADUAL", 133.0, sacado + 19.6, 62.0, 4.3, arial(10, true));

    // The amount in words.
    const double extenso = 83.6;
    v.caixa("CaixaExtenso", 0.75, extenso, 195.8, 11.9);
    v.caixa("CaixaRotuloExtenso", 0.75, extenso, 28.0, 11.9, true);
    v.rotulo("RotuloValorPor", QStringLiteral("VALOR POR"), 0.75, extenso + 1.8, 28.0, 4.3, arial(10, true), taCenter);
    v.rotulo("RotuloExtenso", QStringLiteral("EXTENSO"), 0.75, extenso + 6.0, 28.0, 4.3, arial(10, true), taCenter);
    v.campo("VALOR_EXTENSO", 30.0, extenso + 1.0, 165.5, 10.0, arial(10), taCenter);

    // The acceptance and the signatures.
    const double mensagem = 96.3;
    v.caixa("CaixaMensagem", 0.75, mensagem, 195.8, 21.2);
    v.campo("MENSAGEM", 2.0, mensagem + 1.0, 121.0, 19.0, arial(10), taLeftJustify);
    v.rotulo("RotuloDataAceite", QStringLiteral("Em ______/_______/_______"), 125.0, mensagem + 3.0, 70.0, 4.5, arial(10),
             taCenter);
    v.rotulo("RotuloAceite", QStringLiteral("Data do Aceite"), 125.0, mensagem + 7.5, 70.0, 3.5, arial(8), taCenter);
    v.rotulo("RotuloLinhaSacado", QStringLiteral("_______________________________________"), 125.0, mensagem + 12.0, 70.0,
             4.5, arial(10), taCenter);
    v.rotulo("RotuloAssinaturaSacado", QStringLiteral("Assinatura do Sacado"), 125.0, mensagem + 16.5, 70.0, 3.5,
             arial(8), taCenter);
    // The blocks are stacked by hand: this one ends at 118.0 + 14.85 = 132.85, leaving 0.75 inside
    // the 133.6 frame. Making a block above taller means moving the following ones.
    const double emitente = 118.0;
    v.caixa("CaixaEmitente", 0.75, emitente, 195.8, 14.85);
    v.campoComo("EMITENTE", "EMPRESA", 2.0, emitente + 0.8, 193.3, 5.5, arial(12, true), taCenter);
    v.rotulo("RotuloLinhaEmitente",
             QStringLiteral("________________________________________________________________________"), 2.0,
             emitente + 6.0, 193.3, 4.5, arial(10), taCenter);
    v.rotulo("RotuloAssinaturaEmitente", QStringLiteral("Assinatura do emitente"), 2.0, emitente + 10.0, 193.3, 3.5,
             arial(8), taCenter);
    // Any number other than 1 prints as the second copy, so it has to agree with the number given
    // to the Via.
    v.rotulo("RotuloVia", numero == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), 176.0, emitente + 11.2,
             19.5, 2.8, arial(6, true), taRightJustify);
    return logotipo;
}

}  // namespace

TDuplicataPadrao::TDuplicataPadrao() : ppRpDuplicata(nullptr)
{
    // A relation row either names a note or has none, so it cannot match both branches, and UNION
    // ALL needs no duplicate removal.
    Q_Duplicata.SQL.Add(ramo(QStringLiteral("T.VALOR"), QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA")));
    Q_Duplicata.SQL.Add(QStringLiteral("UNION ALL"));
    Q_Duplicata.SQL.Add(ramo(QStringLiteral("N.VALOR_TOTAL"),
                             QStringLiteral("R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND R.SEQUENCIAL_NOTA_SAIDA IS NULL")));
    // The names are the result columns, which a UNION takes from its first branch; renaming an
    // alias there breaks the sort.
    Q_Duplicata.SQL.Add(QStringLiteral(" ORDER BY SACADO, NUMERO_FATURA, DATA_VENCIMENTO"));

    ppRpDuplicata.setObjectName(QStringLiteral("ppRpDuplicata"));
    ppRpDuplicata.ReportTitle = QStringLiteral("Duplicata");
    ppRpDuplicata.Page.LeftMargin = ppRpDuplicata.Page.RightMargin = 6.35;
    ppRpDuplicata.Page.TopMargin = ppRpDuplicata.Page.BottomMargin = 6.35;
    // The report only points at the query. Members are destroyed in reverse order of declaration,
    // so the report goes before the query it reads.
    ppRpDuplicata.DataSet = &Q_Duplicata;
    // On A4 the margins leave 297 - 12.7 = 284.3 mm, so a second band of 278.871 does not fit and
    // each row starts a new page. The second copy, at 141.0, ends at 274.6, within the band.
    TQRBand& detalhe = ppRpDuplicata.AddBand(rbDetail, mm(278.871), QStringLiteral("ppDetailBand1"));
    Via primeira(detalhe, Q_Duplicata, 1, 0);
    Via segunda(detalhe, Q_Duplicata, 2, 141.0);
    m_logotipos[0] = &desenhaVia(primeira, 1);
    m_logotipos[1] = &desenhaVia(segunda, 2);
    // Holds this, and the columns hold the address of Q_Duplicata, so the object must stay where
    // it was constructed.
    detalhe.BeforePrint = [this](TQRBand&, bool&) {
        // Decoded again for each row, since titles may belong to different companies. Bytes that
        // are no image give a null QImage, which replaces the preceding row's logo rather than
        // leaving it in place.
        const QImage logotipo = QImage::fromData(Q_Duplicata.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes());
        for (TQRImage* imagem : m_logotipos)
            imagem->Picture = logotipo;
    };
}

namespace {

void listaNotas(const QList<qint64>& notas)
{
    // Clearing first drops keys left by a run that ended in an exception, which would otherwise
    // add their notes to this one. An empty list leaves nothing selected, so the query returns no
    // rows.
    LimpaClausulaIn(kChaveNotas);
    for (const qint64 nota : notas)
        InsereClausulaIn(kChaveNotas, QVariant(double(nota)));
}

}  // namespace

bool VisualizaDuplicataPadrao(const QList<qint64>& notas)
{
    listaNotas(notas);
    TDuplicataPadrao duplicata;
    duplicata.Q_Duplicata.Open();
    const bool temTitulos = !duplicata.Q_Duplicata.IsEmpty();
    if (temTitulos) {
        // Scoped to this block so that the viewer is gone before the query is closed and the
        // report destroyed.
        TF_Preview visualizacao;
        visualizacao.Execute(duplicata.ppRpDuplicata);
    }
    duplicata.Q_Duplicata.Close();
    LimpaClausulaIn(kChaveNotas);
    return temTitulos;
}

int GravaDuplicataPadraoPDF(const QList<qint64>& notas, const QString& arquivo)
{
    listaNotas(notas);
    TDuplicataPadrao duplicata;
    duplicata.Q_Duplicata.Open();
    // Counts rows, which equals pages because the detail band takes a whole page: three titles
    // give 3. It is read before the query is closed.
    const int paginas = duplicata.Q_Duplicata.RecordCount();
    if (paginas > 0)
        duplicata.ppRpDuplicata.ExportToPdf(arquivo);
    duplicata.Q_Duplicata.Close();
    LimpaClausulaIn(kChaveNotas);
    return paginas;
}

}  // namespace zelva::boletos

// The standard duplicatas of the notes as a PDF, for the host's job: `notas`
// and `arquivo` are UTF-8 texts (the notes' keys separated by commas, the
// file to write), `paginas` the address of an int that receives the number
// of duplicatas written (0: none, and no file).
ZELVA_EXPORT_FUNCTION void ex_duplicata_padrao(std::intptr_t notas, std::intptr_t arquivo, std::intptr_t paginas)
{
    QList<qint64> chaves;
    // Empty parts are skipped and blanks trimmed, so "12, 15,,18" gives 12, 15 and 18. An empty
    // text gives no keys and ends with a count of 0.
    for (const QString& parte : QString::fromUtf8(reinterpret_cast<const char*>(notas)).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 chave = parte.trimmed().toLongLong(&ok);
        // One bad key rejects the whole request before the selection list is touched or a file
        // written, and the caller's page count stays as it was. A part made only of blanks also
        // fails here.
        if (!ok)
            throw zelva::Exception(QStringLiteral("Nota inválida: \"") + parte + u'"');
        chaves << chave;
    }
    *reinterpret_cast<int*>(paginas) =
        zelva::boletos::GravaDuplicataPadraoPDF(chaves, QString::fromUtf8(reinterpret_cast<const char*>(arquivo)));
}
