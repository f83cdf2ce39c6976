// Numbers that the program writes in the user's locale ("2,5" with a decimal
// comma) are read back as the same numbers: by the drops, the decimal places
// commands, the graph and the saved pie. Whatever the locale's own digits and
// separator, what is shown and written has the digits 0-9 and "," or ".", and
// digits typed in any script count as the digits they are. Each row runs in
// the C locale, where it gives what it always gave, in German, Egyptian Arabic,
// Persian and Hindi set as the default locale, and in the locale the process
// starts in (the ctest entries locale.<name> start it under LC_ALL, as a
// desktop in that locale starts the program).
#include "boxdrag.h"
#include "keyfixture.h"
#include "shellfixture.h"

#include "common/numbers.h"

#include "common/specialfolder.h"
#include "formula/formulastore.h"
#include "graph/graphform.h"
#include "surface/labelbox.h"
#include "surface/piepicture.h"
#include "surface/twipwidgets.h"

#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QLocale>
#include <functional>

namespace {

struct LocaleCase {
    const char *name;
    std::function<QLocale()> locale;
};

void PrintTo(const LocaleCase &c, std::ostream *os) { *os << c.name; }

// A text as the program shows it in the locale: "." turned into "," where
// that is the locale's separator.
QString InLocale(const char *text)
{
    QString t = QString::fromLatin1(text);
    if (QLocale().decimalPoint() == QLatin1String(","))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}



bool CommaLocale() { return QLocale().decimalPoint() == QLatin1String(","); }

class LocaleNumbersTest : public ShellTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // An entry started under LC_ALL names the locale it expects.
        if (const QByteArray expected = qgetenv("TALLORY_EXPECT_LOCALE"); !expected.isEmpty()) {
            ASSERT_EQ(QLocale::system().name(), QString::fromLatin1(expected));
        }
        QLocale::setDefault(GetParam().locale());
        makeMain();
        // A new scheme, as the user opens one: the start page gives way to it.
        CloseStartPage();
        FlushDeletes();
        EnsureSchemeWindow();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
        // T1 shown: closing the scheme saves it as "LastSession".
        for (int n = 1; n <= 2; ++n) {
            w->T[n]->setLeft(1440);
            w->T[n]->setTop(1200 * n);
            w->T[n]->setVisibleBox(true);
            w->A[n]->setVisibleBox(true);
            w->Option[n]->show();
        }
        w->Option[1]->setChecked(true);
    }
    void TearDown() override
    {
        SetBoxDragRunner({});
        ShellTest::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    void answerMenu(const char *item)
    {
        interaction.popupChoices = {item};
        QTest::mouseClick(w->A[1], Qt::RightButton);
    }

    // The user clicks a field of the main window's children and types there.
    void typeInto(QLineEdit *field, const QString &text)
    {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field) << NameOf(QApplication::focusWidget()).toStdString();
        // Each key carries its character, as a keyboard of that script
        // delivers it (the key code is the character's own, as Qt gives it).
        for (const QChar c : text) {
            QWidget *target = KeyTarget();
            ASSERT_NE(target, nullptr) << "no window takes the keys";
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

    void typeIntoGraph(const QStringList &data)
    {
        ShowGraphForm();
        GraphForm *g = graphForm();
        ASSERT_NE(g, nullptr);
        for (int k = 1; k <= 9; ++k)
            g->DataBox[k]->setText(k <= data.size() ? data[k - 1] : QStringLiteral("0"));
    }

    // Opens "LastSession" from the start page, as the user does.
    void reopenLastSession()
    {
        StartPage *page = ShowStartPage();
        const auto found = page->File1->findItems("LastSession.tdf", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(page->File1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->File1->visualItemRect(found[0]).center());
        Click(page->Label7);
        FlushDeletes();
        w = frmCustom();
        ASSERT_NE(w, nullptr);
    }

    SchemeWindow *w = nullptr;
};

}  // namespace

// Drops chain on the answer's shown value: 10 on "x", 4 on "/", 4 on "+".
TEST_P(LocaleNumbersTest, OperatorDropsReadTheAnswerTheyWrote)
{
    w->T[1]->setText("10");
    w->T[2]->setText("4");
    ASSERT_TRUE(DragBoxOnto(w->T[1], w->Picture[1]));
    EXPECT_EQ(w->A[1]->text(), "10");
    ASSERT_TRUE(DragBoxOnto(w->T[2], w->Picture[2]));
    EXPECT_EQ(w->A[1]->text(), InLocale("2.5"));
    ASSERT_TRUE(DragBoxOnto(w->T[2], w->Picture[4]));
    EXPECT_EQ(w->A[1]->text(), InLocale("6.5"));
    ASSERT_TRUE(DragBoxOnto(w->T[2], w->Picture[3]));
    EXPECT_EQ(w->A[1]->text(), InLocale("2.5"));
    // The operations on the previous answer read it as well.
    w->SelStartX = 1440;
    w->SelStartY = 1200;
    w->SelEndX = 1441;
    w->SelEndY = 1201;
    w->mnuAddPrev->trigger();
    EXPECT_EQ(w->A[1]->text(), "12.5");
}

// The evaluator writes "3.3333"; the commands write the locale's form.
TEST_P(LocaleNumbersTest, DecimalPlacesRoundTheEvaluatorsAnswers)
{
    struct Row { const char *formula; const char *command; const char *shown; const char *rounded; const char *again; };
    const Row rows[] = {
        {"I1 / 3", "2 Decimal Places", "3.3333", "3.33", "3.33"},
        {"I1 / 7", "4 Decimal Places", "1.4286", "1.4286", "1.43"},
        {"1 / 8", "2 Decimal Places", ".125", "0.13", "0.13"},
        {"0 - I1 / 6", "4 Decimal Places", "-1.6667", "-1.6667", "-1.67"},
        {"I1 / 4", "4 Decimal Places", "2.5", "2.5", "2.5"},
    };
    w->T[1]->setText("10");
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.formula) + ", " + r.command);
        vortex().setFormula(1, r.formula);
        Solve();
        ASSERT_EQ(w->A[1]->text(), r.shown);
        answerMenu(r.command);
        EXPECT_EQ(w->A[1]->text(), InLocale(r.rounded));
        // Once more on the command's own text, which is in the locale's form.
        answerMenu("2 Decimal Places");
        EXPECT_EQ(w->A[1]->text(), InLocale(r.again));
    }
}

// "19,5" is nineteen and a half where "," is the decimal separator, 19 elsewhere.
TEST_P(LocaleNumbersTest, GraphDataReadsTheLocalesDecimals)
{
    typeIntoGraph({"19,5", "80,5"});
    GraphForm *g = graphForm();
    Click(g->Image2);
    if (CommaLocale()) {
        EXPECT_EQ(g->LegendValue[1]->text(), "19,5");
        EXPECT_EQ(g->Label52->text(), "Data Total       100");
        EXPECT_EQ(g->Percentage[1]->text(), "19,50");
        EXPECT_EQ(g->Percentage[2]->text(), "80,50");
    } else {
        EXPECT_EQ(g->LegendValue[1]->text(), "19");
        EXPECT_EQ(g->Label52->text(), "Data Total       99");
        EXPECT_EQ(g->Percentage[1]->text(), "19.19");
        EXPECT_EQ(g->Percentage[2]->text(), "80.81");
    }
    // The graph's own texts read back as they were written.
    typeIntoGraph({g->LegendValue[1]->text(), "80.5"});
    Click(g->Image2);
    EXPECT_EQ(g->Percentage[1]->text(), InLocale(CommaLocale() ? "19.50" : "19.10"));
    // The date in the locale's words, its numbers in 0-9.
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(g->Label33->text().contains(year)) << g->Label33->text().toStdString();
    EXPECT_EQ(LatinDigits(g->Label33->text()), g->Label33->text());
}

// Digits typed in the locale's own script, or any other, count as the digits
// they are: the input and answer boxes, the formula box, the Equation Box and
// the graph's data fields keep them as 0-9, and the Arabic decimal separator
// as ".".
TEST_P(LocaleNumbersTest, DigitsTypedInAnyScriptAreKeptAsZeroToNine)
{
    vortex().setFormula(1, "I1 * I2");
    ASSERT_NO_FATAL_FAILURE(typeInto(w->T[1], QString::fromUtf8("١٢٫٥")));  // Arabic-Indic
    EXPECT_EQ(w->T[1]->text(), "12.5");
    ASSERT_NO_FATAL_FAILURE(typeInto(w->T[2], QString::fromUtf8("۴")));  // Persian
    EXPECT_EQ(w->T[2]->text(), "4");
    EXPECT_EQ(w->A[1]->text(), "50");

    // A formula typed with Devanagari digits, entered with Return.
    QLineEdit *formulaBox = Shared().equat1;
    ASSERT_TRUE(formulaBox && formulaBox->isEnabled());
    formulaBox->clear();
    ASSERT_NO_FATAL_FAILURE(typeInto(formulaBox, QString::fromUtf8("I1 * २")));
    EXPECT_EQ(formulaBox->text(), "I1 * 2");
    Press(Qt::Key_Return);
    EXPECT_EQ(vortex().formula(1), "I1 * 2");
    EXPECT_EQ(w->A[1]->text(), "25");

    // An answer box typed into keeps its text as its formula; the Equation Box.
    w->A[2]->setText(QString());
    ASSERT_NO_FATAL_FAILURE(typeInto(w->A[2], QString::fromUtf8("۷٫۵")));
    EXPECT_EQ(w->A[2]->text(), "7.5");
    EXPECT_EQ(vortex().formula(2), "7.5");
    QLineEdit *equationBox = Shared().Text1;
    ASSERT_NE(equationBox, nullptr);
    equationBox->clear();
    ASSERT_NO_FATAL_FAILURE(typeInto(equationBox, QString::fromUtf8("٢ * ٣")));
    EXPECT_EQ(equationBox->text(), "2 * 3");

    ShowGraphForm();
    GraphForm *g = graphForm();
    ASSERT_NE(g, nullptr);
    g->DataBox[1]->clear();
    g->DataBox[2]->clear();
    ASSERT_NO_FATAL_FAILURE(typeInto(g->DataBox[1], QString::fromUtf8("١٩٫٥")));
    ASSERT_NO_FATAL_FAILURE(typeInto(g->DataBox[2], QString::fromUtf8("८०.५")));
    EXPECT_EQ(g->DataBox[1]->text(), "19.5");
    EXPECT_EQ(g->DataBox[2]->text(), "80.5");
    Click(g->Image2);
    EXPECT_EQ(g->Percentage[1]->text(), InLocale("19.50"));
    EXPECT_EQ(g->Percentage[2]->text(), InLocale("80.50"));
    EXPECT_EQ(g->LegendValue[1]->text(), InLocale("19.5"));
    EXPECT_EQ(g->Label52->text(), "Data Total       100");
}

// A pie sent to the scheme, saved on closing and opened again, in this locale
// and in another: the file keeps the decimals in the files' "." form, and the
// pie drawn is the one sent.
TEST_P(LocaleNumbersTest, ASavedPieKeepsItsDecimals)
{
    typeIntoGraph({"19.9", "19.9", "19.9", "19.9", "20.4"});
    GraphForm *g = graphForm();
    Click(g->Image2);
    EXPECT_EQ(g->Percentage[1]->text(), InLocale("19.90"));
    Click(g->Image9);
    ASSERT_TRUE(w->pic->isVisible());
    const QImage sent = w->pic->lastingPicture();
    QStringList legend;
    for (int k = 1; k <= 9; ++k)
        legend << w->Label[3 + k]->text();
    EXPECT_EQ(legend.mid(0, 6), QStringList({InLocale("19.9"), InLocale("19.9"), InLocale("19.9"), InLocale("19.9"),
                                             InLocale("20.4"), QString()}));
    UnloadGraphForm();
    CloseSchemeWindow();
    FlushDeletes();

    QFile pie(ProductFolder() + "/resource/LastSession.tdf3");
    ASSERT_TRUE(pie.open(QIODevice::ReadOnly));
    EXPECT_EQ(pie.readAll(), "19.9,19.9,19.9,19.9,20.4,0,0,0,0\r\n");
    pie.close();

    for (const QLocale &reader : {QLocale(), QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(reader.name().toStdString());
        QLocale::setDefault(reader);
        ASSERT_NO_FATAL_FAILURE(reopenLastSession());
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(vortex().percentage(s), " 19.9") << s;
        EXPECT_EQ(vortex().percentage(5), " 20.4");
        ASSERT_TRUE(w->pic->isVisible());
        EXPECT_TRUE(w->pic->lastingPicture() == sent) << "the reopened pie differs from the one sent";
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(w->Label[3 + k]->text(), legend[k - 1]) << k;
        // Closing saves it again, now in the reader's locale: the same bytes.
        CloseSchemeWindow();
        FlushDeletes();
        ASSERT_TRUE(pie.open(QIODevice::ReadOnly));
        EXPECT_EQ(pie.readAll(), "19.9,19.9,19.9,19.9,20.4,0,0,0,0\r\n");
        pie.close();
    }
}

// A scheme saved in this locale opens in one with the other decimal separator:
// the main file holds "." whatever the locale, the record file the saving
// locale's separator, which the reader takes either way.
TEST_P(LocaleNumbersTest, ASchemeSavedInOneLocaleOpensInTheOther)
{
    w->A[1]->setText(InLocale("2.5"));
    LabelBox *l = w->L[1];
    l->setText("Note");
    l->setLeft(1234.5f);
    l->setTop(600.25f);
    l->setVisibleBox(true);
    const bool comma = CommaLocale();
    CloseSchemeWindow();
    FlushDeletes();

    QFile main(ProductFolder() + "/LastSession.tdf");
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    EXPECT_EQ(main.readAll().split(',').value(180), "2.5");  // A1's value
    main.close();

    QLocale::setDefault(comma ? QLocale::c() : QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NO_FATAL_FAILURE(reopenLastSession());
    EXPECT_EQ(w->A[1]->text(), " 2.5");
    EXPECT_EQ(w->L[1]->text(), "Note");
    EXPECT_EQ(w->L[1]->Left(), 1234.5f);
    EXPECT_EQ(w->L[1]->Top(), 600.25f);
    EXPECT_TRUE(w->L[1]->Visible());
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleNumbersTest,
                         ::testing::Values(LocaleCase{"C", [] { return QLocale::c(); }},
                                           LocaleCase{"German", [] { return QLocale(QLocale::German, QLocale::Germany); }},
                                           LocaleCase{"Egyptian", [] { return QLocale(QLocale::Arabic, QLocale::Egypt); }},
                                           LocaleCase{"Persian", [] { return QLocale(QLocale::Persian, QLocale::Iran); }},
                                           LocaleCase{"Hindi", [] { return QLocale(QLocale::Hindi, QLocale::India); }},
                                           LocaleCase{"System", [] { return QLocale::system(); }}),
                         [](const ::testing::TestParamInfo<LocaleCase> &info) { return std::string(info.param.name); });
