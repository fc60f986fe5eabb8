#pragma once

#include <exception>

#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QPaintEvent;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

// The error dialog every unhandled exception reaches. An ordinary error is
// shown in the words the database's error package gives for it, the raw
// text kept for the copy menu; an error of the online accounting posting
// ("CTB_ONLINE") lists the inconsistencies the posting recorded instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    // The raw text of the last ordinary error, with the failed statement.
    QString sMensagemTecnica;

    void Translate(QObject* Sender, const std::exception& E);
    // What Translate shows of an ordinary error, without showing it; the
    // statement that failed, when there is one, goes to the technical text.
    void preparaMensagem(const QString& mensagem, const QString& comando = QString());
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    // The background picture: white, with an edge and the error icon, so the
    // borderless dialog reads as one over the screen behind it.
    void paintEvent(QPaintEvent* event) override;

private:
    void centraNoDono(QObject* Sender);
    static void processaInconsistenciaContabil();
};

}  // namespace zelva
