/*
 * Drives the postal-code list and its record dialog through their widgets and checks what reaches
 * the database or the print preview. The fixture opens the list, and novo adds a record by
 * answering the modal dialog from a callback. The report test rebuilds the printed rows from the
 * items on the pages and compares them with the grid's rows.
 */
#include "entities/registry/U_CepCadastro.h"

#include <QDialog>
#include <QToolButton>

#include "entities/EntidadeFixture.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

class CepCadastro : public EntidadeTeste {
protected:
    CepCadastro()
    {
        lista = std::make_unique<TF_CepCadastro>();
        lista->show();
        lista->FormShow();
    }

    // Fills a new row in the record dialog and saves it.
    void novo(const QString& cep, const QString& logradouro, const QString& cidade, QString* nomeCidade = nullptr)
    {
        TF_CepCadastroDetalhe& d = *lista->F_CepCadastroDetalhe;
        // The answer is registered before B_NovoClick, because that call opens the dialog and the
        // callback runs while it is open.
        responder.expectForm(QStringLiteral("F_CepCadastroDetalhe"), [&](QDialog&) {
            digita(d.DBEdit1, cep);
            digita(d.DBEdit2, logradouro);
            digita(d.DBEdit3, cidade);
            d.DBEdit1->setFocus();  // leaves the city key
            // Read before the save, so it is the name shown for the key just left.
            if (nomeCidade)
                *nomeCidade = d.DBText1->text();
            d.B_Grava->click();
            return mrOk;
        });
        lista->B_NovoClick();
    }

    std::unique_ptr<TF_CepCadastro> lista;
};

TEST_F(CepCadastro, EightDigitsAreKeptWithTheHyphen)
{
    QString cidade;
    novo(QStringLiteral("01234567"), QStringLiteral("Rua Nova"), QStringLiteral("4"), &cidade);
    EXPECT_EQ(cidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(value("SELECT LOGRADOURO || '/' || CODIGO_CIDADE FROM ZELVA_FIN.CEP WHERE CEP = '01234-567'"),
              QStringLiteral("Rua Nova/4"));
}

TEST_F(CepCadastro, AnUnknownCityShowsNoNameAndIsStillSaved)
{
    // Starts with a text the dialog would not show, so the empty result below proves that the
    // label was really read.
    QString cidade = QStringLiteral("<não lido>");
    novo(QStringLiteral("76543210"), QStringLiteral("Rua Sem Cidade"), QStringLiteral("777"), &cidade);
    EXPECT_EQ(cidade, QString());
    EXPECT_EQ(value("SELECT CODIGO_CIDADE FROM ZELVA_FIN.CEP WHERE CEP = '76543-210'"), QStringLiteral("777"));
}

TEST_F(CepCadastro, TheReportListsTheGridsRows)
{
    QStringList grade;
    TQuery& q = lista->Q_Cep;
    for (q.First(); !q.Eof(); q.Next())
        grade << q.FieldByName(QStringLiteral("CEP")).AsString() + u'|' + q.FieldByName(QStringLiteral("CIDADE")).AsString();
    // Without a fixed count, an empty grid and an empty report would pass as equal.
    ASSERT_EQ(grade.size(), 9);

    PreparedReport paginas;
    responder.expectForm(QStringLiteral("F_Preview"), [&paginas](QDialog& form) {
        paginas = dynamic_cast<TF_Preview&>(form).Pages();
        return mrOk;
    });
    lista->B_PrintClick();
    QStringList impresso;
    for (const ReportPage& page : paginas.pages) {
        QString linha;
        // Items of one printed row share their bandTop: A and B at 10 followed by C at 20 give
        // "A|B", and then C opens the next row. Both variables start afresh on each page, since
        // heights repeat from page to page.
        double topo = -1;
        for (const ReportItem& item : page.items) {
            if (item.band != QLatin1String("QRBand3"))
                continue;
            if (item.bandTop != topo && !linha.isEmpty()) {
                impresso << linha;
                linha.clear();
            }
            topo = item.bandTop;
            linha += (linha.isEmpty() ? QString() : QStringLiteral("|")) + item.text;
        }
        // The page's last row has no later item that would close it.
        if (!linha.isEmpty())
            impresso << linha;
    }
    EXPECT_EQ(impresso, grade);
}

}  // namespace
}  // namespace zelva::test
