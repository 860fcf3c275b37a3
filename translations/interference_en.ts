<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Версия %2&lt;/p&gt;&lt;p&gt;Свободная программа под лицензией GNU GPL версии 3 или более поздней (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Сайт: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Работает на Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Free software under the GNU GPL, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Running on Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Текст лицензии</source>
        <translation>Licence text</translation>
    </message>
</context>
<context>
    <name>CheckMessages</name>
    <message>
        <source>Результат проверки: ожидаемая длина волны %1 см</source>
        <translation>Check result: expected wavelength %1 cm</translation>
    </message>
    <message>
        <source>Результат проверки: %1</source>
        <translation>Check result: %1</translation>
    </message>
    <message>
        <source>Попыток проверки на этой частоте: %1</source>
        <translation>Checks tried at this frequency: %1</translation>
    </message>
    <message>
        <source>Попыток: %1</source>
        <translation>Tries: %1</translation>
    </message>
    <message>
        <source>Ответ принят</source>
        <translation>Answer taken</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ваш ответ: %1 см</source>
        <translation>Your answer: %1 cm</translation>
    </message>
    <message>
        <source>. %1</source>
        <translation>. %1</translation>
    </message>
    <message>
        <source>. Ответ принят</source>
        <translation>. Answer taken</translation>
    </message>
    <message>
        <source>. Ожидаемая длина волны: %1 см</source>
        <translation>. Expected wavelength: %1 cm</translation>
    </message>
    <message>
        <source>. Попытка %1</source>
        <translation>. Try %1</translation>
    </message>
</context>
<context>
    <name>ClassFolder</name>
    <message>
        <source>не обычный файл (ссылка, канал, устройство или папка); не открыт</source>
        <translation>not a plain file (a link, FIFO, device or folder); not opened</translation>
    </message>
    <message>
        <source>больше %1 МБ; не прочитан</source>
        <translation>larger than %1 MB; not read</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>записан более новой версией программы</source>
        <translation>written by a newer version of the program</translation>
    </message>
    <message>
        <source>не журнал этой программы или повреждён</source>
        <translation>not a journal of this program, or damaged</translation>
    </message>
    <message>
        <source>значение вне пределов работы</source>
        <translation>a value out of the lab&apos;s range</translation>
    </message>
    <message>
        <source>записей больше, чем бывает в журнале</source>
        <translation>more records than a journal holds</translation>
    </message>
    <message>
        <source>не работа ученика</source>
        <translation>not a pupil&apos;s work</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>мало максимумов</source>
        <translation>too few maxima</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>%1 %2 Гц</source>
        <translation>%1 %2 Hz</translation>
    </message>
    <message>
        <source>нет измерений</source>
        <translation>no measurements</translation>
    </message>
    <message>
        <source>%1 Гц: меньше двух соседних максимумов</source>
        <translation>%1 Hz: fewer than two neighbouring maxima</translation>
    </message>
    <message>
        <source>%1 Гц: λ далеко от %2 см</source>
        <translation>%1 Hz: λ far from %2 cm</translation>
    </message>
    <message>
        <source>в порядке</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Отметка</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Сдано</source>
        <translation>Handed in</translation>
    </message>
    <message>
        <source>Сдач</source>
        <translation>Hand-ins</translation>
    </message>
    <message>
        <source>Записей</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>λ при %1 Гц, см</source>
        <translation>λ at %1 Hz, cm</translation>
    </message>
    <message>
        <source>v, м/с</source>
        <translation>v, m/s</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Частоты ученика</source>
        <translation>Pupil&apos;s frequencies</translation>
    </message>
    <message>
        <source>не прочитан: %1</source>
        <translation>not read: %1</translation>
    </message>
    <message>
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 верно из %2</source>
        <translation>%1 right of %2</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>частоты не этого ученика: работа сделана под другим именем</source>
        <translation>not this pupil&apos;s frequencies: the work was done under another name</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Класс: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Работы класса</source>
        <translation>The class&apos;s work</translation>
    </message>
    <message>
        <source>Открыть отчёт</source>
        <translation>Open report</translation>
    </message>
    <message>
        <source>Открыть PDF-отчёт выбранного ученика</source>
        <translation>Open the chosen pupil&apos;s PDF report</translation>
    </message>
    <message>
        <source>Таблица в CSV</source>
        <translation>Table to CSV</translation>
    </message>
    <message>
        <source>Таблица в PDF</source>
        <translation>Table to PDF</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Папку класса «%1» не удалось прочитать: %2</source>
        <translation>The class folder “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Работ: %1; не прочитано файлов: %2.</source>
        <translation>Hand-ins: %1; files not read: %2.</translation>
    </message>
    <message>
        <source>Выберите в таблице работу ученика.</source>
        <translation>Choose a pupil&apos;s work in the table.</translation>
    </message>
    <message>
        <source>У этой работы нет отчёта в PDF.</source>
        <translation>This work has no PDF report.</translation>
    </message>
    <message>
        <source>Отчёт %1 не открылся: нет программы для PDF.</source>
        <translation>The report %1 did not open: there is no program for PDF.</translation>
    </message>
    <message>
        <source>Таблица класса в CSV</source>
        <translation>The class table as CSV</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Таблица не записана в %1: %2</source>
        <translation>The table was not written to %1: %2</translation>
    </message>
    <message>
        <source>Таблица сохранена: %1</source>
        <translation>Table saved: %1</translation>
    </message>
    <message>
        <source>Таблица класса в PDF</source>
        <translation>The class table as PDF</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>папки класса нет или она не подключена</source>
        <translation>the class folder is not there or not connected</translation>
    </message>
    <message>
        <source>в папке класса нет места</source>
        <translation>the class folder has no room left</translation>
    </message>
    <message>
        <source>в папку класса нельзя записать</source>
        <translation>the class folder cannot be written to</translation>
    </message>
    <message>
        <source>связь с папкой класса прервалась</source>
        <translation>the connection to the class folder broke off</translation>
    </message>
    <message>
        <source>Работа не сдана: %1. Журнал на этом компьютере не изменился; попробуйте ещё раз или позовите учителя.</source>
        <translation>The work was not handed in: %1. The journal on this computer is unchanged; try again or call the teacher.</translation>
    </message>
    <message>
        <source>Журнал сдан (%1), но отчёт в PDF не записан: %2. Нажмите «Сдать работу» ещё раз.</source>
        <translation>The journal was handed in (%1), but the PDF report was not written: %2. Press “Hand in” again.</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Справка: %1</source>
        <translation>Handbook: %1</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Handbook text</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Название, версия, лицензия и адрес программы</source>
        <translation>The program&apos;s name, version, licence and homepage</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Место, см</source>
        <translation>Place, cm</translation>
    </message>
    <message>
        <source>a, см</source>
        <translation>a, cm</translation>
    </message>
    <message>
        <source>b, см</source>
        <translation>b, cm</translation>
    </message>
    <message>
        <source>Δ, см</source>
        <translation>Δ, cm</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Амплитуда</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Ваша λ, см</source>
        <translation>Your λ, cm</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Буква</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Попытки</source>
        <translation>Tries</translation>
    </message>
</context>
<context>
    <name>JournalPage</name>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Записать отчёт в PDF в папку для отчётов</source>
        <translation>Write the report as a PDF into the reports folder</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Напечатать отчёт</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Таблица в CSV</source>
        <translation>Table as CSV</translation>
    </message>
    <message>
        <source>Сохранить таблицу для электронных таблиц в папку для отчётов</source>
        <translation>Save the table for a spreadsheet into the reports folder</translation>
    </message>
    <message>
        <source>Новый журнал</source>
        <translation>New journal</translation>
    </message>
    <message>
        <source>Начать журнал заново; спросит подтверждение</source>
        <translation>Start the journal afresh; asks first</translation>
    </message>
    <message>
        <source>Фамилия и имя ученика</source>
        <translation>The pupil&apos;s name</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Класс:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Записи журнала</source>
        <translation>Journal entries</translation>
    </message>
    <message>
        <source>Delete удаляет выбранную запись</source>
        <translation>Delete removes the chosen entry</translation>
    </message>
    <message>
        <source>Место — смещение микрофона по рельсу; Δ = |a − b|; «Максимум» — его номер</source>
        <translation>Place is the microphone&apos;s position on the rail; Δ = |a − b|; “Maximum” is its order</translation>
    </message>
    <message>
        <source>График амплитуды вдоль рельса</source>
        <translation>Graph of the amplitude along the rail</translation>
    </message>
    <message>
        <source>Амплитуда звука в каждом месте, где стоял микрофон; кружки — максимумы</source>
        <translation>The amplitude of the sound at each place the microphone stood; circles are maxima</translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Удалить выбранную в таблице запись</source>
        <translation>Delete the entry chosen in the table</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Вывод:</source>
        <translation>Outcome:</translation>
    </message>
    <message>
        <source>Журнал сохраняется сам после каждого изменения.</source>
        <translation>The journal saves itself after every change.</translation>
    </message>
    <message>
        <source>Результаты: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>Выберите в таблице запись, которую нужно удалить.</source>
        <translation>Choose the entry to delete in the table.</translation>
    </message>
    <message>
        <source>Запись %1 удалена.</source>
        <translation>Entry %1 deleted.</translation>
    </message>
</context>
<context>
    <name>JournalPlot</name>
    <message>
        <source>смещение микрофона, см</source>
        <translation>microphone position, cm</translation>
    </message>
    <message>
        <source>амплитуда</source>
        <translation>amplitude</translation>
    </message>
</context>
<context>
    <name>JournalReport</name>
    <message>
        <source>Лабораторная работа «%1»</source>
        <translation>Laboratory exercise “%1”</translation>
    </message>
    <message>
        <source>Ученик: %1</source>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>Класс: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The report&apos;s date as QDate::toString writes it</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Амплитуда звука вдоль рельса</source>
        <translation>The amplitude of the sound along the rail</translation>
    </message>
    <message>
        <source>Вывод: %1</source>
        <translation>Conclusion: %1</translation>
    </message>
    <message>
        <source>Отчёт: %1</source>
        <translation>Report: %1</translation>
    </message>
</context>
<context>
    <name>JournalResults</name>
    <message>
        <source>%1: для длины волны нужны два максимума соседних номеров (записано номеров: %2)</source>
        <translation>%1: the wavelength needs two maxima of neighbouring orders (orders recorded: %2)</translation>
    </message>
    <message>
        <source>%1: λ = %2 см по одной паре максимумов</source>
        <translation>%1: λ = %2 cm from one pair of maxima</translation>
    </message>
    <message>
        <source>%1; v = λ·f = %2 м/с (погрешность — от двух пар)</source>
        <translation>%1; v = λ·f = %2 m/s (the error needs two pairs)</translation>
    </message>
    <message>
        <source>%1: λ = %2 ± %3 см (пар: %4, разброс %5 см)</source>
        <translation>%1: λ = %2 ± %3 cm (pairs: %4, spread %5 cm)</translation>
    </message>
    <message>
        <source>%1; v = λ·f = %2 ± %3 м/с</source>
        <translation>%1; v = λ·f = %2 ± %3 m/s</translation>
    </message>
    <message>
        <source>Записей пока нет: на стенде поставьте микрофон в максимум и нажмите «Записать».</source>
        <translation>No entries yet: on the bench, put the microphone at a maximum and press “Record”.</translation>
    </message>
    <message>
        <source>Скорость звука в воздухе: %1 м/с при 0 °C, %2 м/с при 20 °C.</source>
        <translation>The speed of sound in air: %1 m/s at 0 °C, %2 m/s at 20 °C.</translation>
    </message>
    <message>
        <source>%1: попыток проверки — %2, из них «Верно» — %3</source>
        <translation>%1: checks tried — %2, of them “Correct” — %3</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>он записан более новой версией программы</source>
        <translation>it was written by a newer version of the program</translation>
    </message>
    <message>
        <source>он повреждён или не дописан</source>
        <translation>it is damaged or unfinished</translation>
    </message>
    <message>
        <source>прежний файл журнала не удалось отложить, и он оставлен как есть</source>
        <translation>the old journal file could not be set aside and is left as it is</translation>
    </message>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not make the folder %1</translation>
    </message>
    <message>
        <source>в нём есть числа, каких не бывает на стенде</source>
        <translation>it holds numbers the bench can never give</translation>
    </message>
    <message>
        <source>в нём больше %1 записей, а столько журнал не хранит</source>
        <translation>it holds more than %1 records, more than a journal keeps</translation>
    </message>
    <message>
        <source>журнал ведёт другое окно программы</source>
        <translation>another window of the program keeps the journal</translation>
    </message>
    <message>
        <source>это не обычный файл, а ссылка, канал, устройство или папка</source>
        <translation>it is not an ordinary file but a link, a pipe, a device or a folder</translation>
    </message>
    <message>
        <source>он больше %1 МБ, а журнал столько не занимает</source>
        <translation>it is larger than %1 MB, more than a journal takes</translation>
    </message>
    <message>
        <source>его не удалось прочитать (%1)</source>
        <translation>it could not be read (%1)</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>B</translation>
    </message>
    <message>
        <source>В</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Г</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Неверно</source>
        <translation>Incorrect</translation>
    </message>
</context>
<context>
    <name>LabJournal</name>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Прежний журнал нельзя открыть: %1. Его файл %2 оставлен как есть, а новый журнал не будет сохраняться, пока учитель не уберёт этот файл.</source>
        <translation>The earlier journal cannot be opened: %1. Its file %2 is left as it is, and the new journal will not be saved until the teacher removes that file.</translation>
    </message>
    <message>
        <source>Прежний журнал нельзя открыть: %1. Он сохранён под именем %2, начат новый журнал.</source>
        <translation>The earlier journal cannot be opened: %1. It has been kept as %2, and a new journal has been started.</translation>
    </message>
    <message>
        <source>Журнал снова сохраняется.</source>
        <translation>The journal is being saved again.</translation>
    </message>
    <message>
        <source>%1, смещение %2 см, разность хода %3 см</source>
        <translation>%1, position %2 cm, path difference %3 cm</translation>
    </message>
    <message>
        <source>максимум, номер %1</source>
        <translation>maximum, order %1</translation>
    </message>
    <message>
        <source>не максимум</source>
        <translation>not a maximum</translation>
    </message>
    <message>
        <source>Записано: %1, %2</source>
        <translation>Recorded: %1, %2</translation>
    </message>
    <message>
        <source>В папку для отчётов «%1» нельзя записать. Журнал не пострадал; попросите учителя проверить папку и попробуйте ещё раз.</source>
        <translation>The reports folder “%1” cannot be written to. The journal is unharmed; ask the teacher to check the folder and try again.</translation>
    </message>
    <message>
        <source>Отчёт сохранён: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Printing the report</translation>
    </message>
    <message>
        <source>Отчёт отправлен на печать.</source>
        <translation>The report has been sent to the printer.</translation>
    </message>
    <message>
        <source>Таблица сохранена: %1</source>
        <translation>Table saved: %1</translation>
    </message>
    <message>
        <source>Начать новый</source>
        <translation>Start new</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Начат новый журнал.</source>
        <translation>A new journal has been started.</translation>
    </message>
    <message>
        <source>Журнал не удалось сохранить (%1). Записи остаются в окне, программа попробует снова при следующем изменении; не закрывайте её и позовите учителя.</source>
        <translation>The journal could not be saved (%1). The entries stay in the window, and the program tries again at the next change; do not close it, and call the teacher.</translation>
    </message>
    <message>
        <source>Журнал не сохранён (%1): если закрыть программу, последние записи пропадут. Закрыть её всё равно?</source>
        <translation>The journal is not saved (%1): if the program closes, the latest entries are lost. Close it all the same?</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Отчёт не удалось записать в папку «%1»: %2. Там не осталось ни его, ни его части; журнал не пострадал.</source>
        <translation>The report could not be written to the folder “%1”: %2. Nothing of it was left there; the journal is unharmed.</translation>
    </message>
    <message>
        <source>Таблицу не удалось записать в папку «%1»: %2. Там не осталось ни её, ни её части; журнал не пострадал.</source>
        <translation>The table could not be written to the folder “%1”: %2. Nothing of it was left there; the journal is unharmed.</translation>
    </message>
    <message>
        <source>Не закрывать</source>
        <translation>Keep open</translation>
    </message>
    <message>
        <source>Этот журнал уже ведёт другое окно программы, может быть на другом экране. Здесь он открыт только для чтения: записи этого окна не сохранятся. Чтобы вести журнал здесь, закройте другое окно и запустите программу снова.</source>
        <translation>Another window of the program, perhaps on another screen, already keeps this journal. Here it is open for reading only: this window&apos;s entries are not saved. To keep the journal here, close the other window and start the program again.</translation>
    </message>
    <message>
        <source>его ведёт другое окно программы</source>
        <translation>another window of the program keeps it</translation>
    </message>
    <message>
        <source>В журнале уже %1 записей, больше он не хранит: сохраните отчёт и начните новый журнал.</source>
        <translation>The journal already holds %1 entries, as many as it keeps: save the report and start a new journal.</translation>
    </message>
    <message>
        <source>Печать недоступна: %1</source>
        <translation>Printing is not available: %1</translation>
    </message>
    <message>
        <source>Начать новый журнал? Все записи, имя, класс и вывод будут стёрты; попытки проверки останутся.</source>
        <translation>Start a new journal? All the entries, the name, the class and the conclusion will be erased; the tries of the check stay.</translation>
    </message>
    <message>
        <source>Сдать работу</source>
        <translation>Hand in</translation>
    </message>
    <message>
        <source>Записать журнал и отчёт в папку класса для учителя</source>
        <translation>Write the journal and the report to the class folder for the teacher</translation>
    </message>
    <message>
        <source>Впишите фамилию, имя и класс: без них учитель не узнает, чья это работа.</source>
        <translation>Enter your surname, name and class: without them the teacher cannot tell whose work this is.</translation>
    </message>
    <message>
        <source>Работа сдаётся…</source>
        <translation>Handing in…</translation>
    </message>
    <message>
        <source>Работа сдана: %1</source>
        <translation>Handed in: %1</translation>
    </message>
</context>
<context>
    <name>LabLanguage</name>
    <message>
        <source>,</source>
        <extracomment>The decimal separator the answers are typed with in this language, &quot;,&quot; or &quot;.&quot;</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>ru</source>
        <extracomment>The code of this translation&apos;s language, as the handbook&apos;s folder is named</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>LabOptions</name>
    <message>
        <source>Язык программы на этот запуск: ru или en.</source>
        <translation>The program&apos;s language for this run: ru or en.</translation>
    </message>
    <message>
        <source>interference: нет языка «%1», есть ru и en</source>
        <translation>interference: there is no language “%1”; the choices are ru and en</translation>
    </message>
    <message>
        <source>Интерференция звуковых волн: лабораторная работа для школьного курса физики.</source>
        <translation>Interference of sound waves: a laboratory exercise for the school physics course.</translation>
    </message>
    <message>
        <source>Не переключать экран на 1024 × 768, оставить его режим как есть.</source>
        <translation>Do not switch the screen to 1024 × 768; leave its mode as it is.</translation>
    </message>
    <message>
        <source>Показать учителю работы, сданные в папку класса, вместо работы.</source>
        <translation>Show the teacher the work handed in to the class folder, instead of the lab.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
</context>
<context>
    <name>LabSettings</name>
    <message>
        <source>described или physical</source>
        <translation>described or physical</translation>
    </message>
    <message>
        <source>inphase или antiphase</source>
        <translation>inphase or antiphase</translation>
    </message>
    <message>
        <source>число от 0 до 100, кратное 10</source>
        <translation>a number from 0 to 100 in steps of 10</translation>
    </message>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>число от 1 до 50</source>
        <translation>a number from 1 to 50</translation>
    </message>
    <message>
        <source>абсолютный путь к папке</source>
        <translation>an absolute path to a folder</translation>
    </message>
    <message>
        <source>Звук у микрофона: described — как в описании работы, physical — физическая модель.</source>
        <translation>The sound at the microphone: described, as the procedure describes it, or physical, the physical model.</translation>
    </message>
    <message>
        <source>Динамики в фазе (inphase) или в противофазе (antiphase).</source>
        <translation>The loudspeakers in phase (inphase) or in antiphase (antiphase).</translation>
    </message>
    <message>
        <source>Громкость левого динамика в процентах от уровня генератора, шагом 10.</source>
        <translation>The left loudspeaker&apos;s level as a percentage of the generator&apos;s level, in steps of 10.</translation>
    </message>
    <message>
        <source>Громкость правого динамика в процентах от уровня генератора, шагом 10.</source>
        <translation>The right loudspeaker&apos;s level as a percentage of the generator&apos;s level, in steps of 10.</translation>
    </message>
    <message>
        <source>Скрыть частоту: кнопки частоты подписаны буквами А, Б, В, Г.</source>
        <translation>Hide the frequency: the frequency buttons are lettered A, B, C, D.</translation>
    </message>
    <message>
        <source>Оценивать ответ: «Проверить» говорит «Верно» или «Неверно».</source>
        <translation>Grade the answer: “Check” says “Correct” or “Incorrect”.</translation>
    </message>
    <message>
        <source>Допуск оценки в процентах от ожидаемой длины волны (10 по умолчанию).</source>
        <translation>The grading tolerance as a percentage of the expected wavelength (10 by default).</translation>
    </message>
    <message>
        <source>interference: %1: %2=%3: ожидается %4; строка пропущена</source>
        <translation>interference: %1: %2=%3: expected %4; the line is skipped</translation>
    </message>
    <message>
        <source>interference: %1: ожидается %2</source>
        <translation>interference: %1: expected %2</translation>
    </message>
    <message>
        <source>interference: %1: настройки класса закреплены (locked), параметр не принят</source>
        <translation>interference: %1: the class&apos;s settings are locked (locked); the option is not taken</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>больше %1 КиБ</source>
        <translation>larger than %1 KiB</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>не INI</source>
        <translation>not INI</translation>
    </message>
    <message>
        <source>interference: %1: файл не читается (%2); настройки класса закреплены</source>
        <translation>interference: %1: the file cannot be read (%2); the class&apos;s settings are locked</translation>
    </message>
    <message>
        <source>interference: %1: файл не читается (%2); настройки из него не взяты</source>
        <translation>interference: %1: the file cannot be read (%2); no settings were taken from it</translation>
    </message>
    <message>
        <source>interference: %1: locked=%2: ожидается true или false; настройки класса закреплены</source>
        <translation>interference: %1: locked=%2: expected true or false; the class&apos;s settings are locked</translation>
    </message>
    <message>
        <source>запись запрещена</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>файл не записан</source>
        <translation>the file was not written</translation>
    </message>
    <message>
        <source>%1… (длина %2)</source>
        <translation>%1… (length %2)</translation>
    </message>
    <message>
        <source>never, afterCorrect или afterTries</source>
        <translation>never, afterCorrect or afterTries</translation>
    </message>
    <message>
        <source>число от 1 до 20</source>
        <translation>a number from 1 to 20</translation>
    </message>
    <message>
        <source>число от 0 до 999999999</source>
        <translation>a number from 0 to 999999999</translation>
    </message>
    <message>
        <source>Когда проверка показывает ожидаемую длину волны: никогда, после «Верно» (по умолчанию) или после --show-expected-tries попыток.</source>
        <translation>When the check shows the expected wavelength: never, after “Correct” (the default) or after --show-expected-tries tries.</translation>
    </message>
    <message>
        <source>Попыток, после которых видна ожидаемая длина волны (3 по умолчанию).</source>
        <translation>The tries after which the expected wavelength shows (3 by default).</translation>
    </message>
    <message>
        <source>Номер раздачи скрытых частот: у всего класса буквы играют одни и те же частоты.</source>
        <translation>The deal number of the hidden frequencies: the whole class&apos;s letters play the same frequencies.</translation>
    </message>
    <message>
        <source>его папку не создать</source>
        <translation>its folder cannot be made</translation>
    </message>
    <message>
        <source>true, false или perPupil</source>
        <translation>true, false or perPupil</translation>
    </message>
</context>
<context>
    <name>PupilNameDialog</name>
    <message>
        <source>Кто выполняет работу</source>
        <translation>Who is doing the lab</translation>
    </message>
    <message>
        <source>У каждого ученика свои частоты: впишите фамилию, имя и класс.</source>
        <translation>Each pupil has frequencies of their own: enter your surname, name and class.</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Surname and name:</translation>
    </message>
    <message>
        <source>Класс:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>на диске не хватает места</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройки учителя</source>
        <translation>Teacher&apos;s settings</translation>
    </message>
    <message>
        <source>Звук у микрофона</source>
        <translation>Sound at the microphone</translation>
    </message>
    <message>
        <source>как в описании</source>
        <translation>as the procedure describes it</translation>
    </message>
    <message>
        <source>физическая модель</source>
        <translation>physical model</translation>
    </message>
    <message>
        <source>Фаза динамиков</source>
        <translation>Loudspeaker phase</translation>
    </message>
    <message>
        <source>в фазе</source>
        <translation>in phase</translation>
    </message>
    <message>
        <source>в противофазе</source>
        <translation>in antiphase</translation>
    </message>
    <message>
        <source>Громкость левого динамика</source>
        <translation>Left loudspeaker level</translation>
    </message>
    <message>
        <source>Громкость правого динамика</source>
        <translation>Right loudspeaker level</translation>
    </message>
    <message>
        <source>Скрыть частоту (кнопки А, Б, В, Г)</source>
        <translation>Hide the frequency (buttons A, B, C, D)</translation>
    </message>
    <message>
        <source>Оценивать ответ</source>
        <translation>Grade the answer</translation>
    </message>
    <message>
        <source>Допуск оценки, ±</source>
        <translation>Grading tolerance, ±</translation>
    </message>
    <message>
        <source>Настройки не записаны в %1: %2. При следующем запуске их не будет.</source>
        <translation>The settings were not saved to %1: %2. The next start will not have them.</translation>
    </message>
    <message>
        <source>Только на этот запуск</source>
        <translation>For this run only</translation>
    </message>
    <message>
        <source>Ожидаемое значение видно</source>
        <translation>Expected value shown</translation>
    </message>
    <message>
        <source>никогда</source>
        <translation>never</translation>
    </message>
    <message>
        <source>после «Верно»</source>
        <translation>after “Correct”</translation>
    </message>
    <message>
        <source>после «Верно» или нескольких попыток</source>
        <translation>after “Correct” or a number of tries</translation>
    </message>
    <message>
        <source>Попыток до показа</source>
        <translation>Tries before it shows</translation>
    </message>
    <message>
        <source>Одна раздача скрытых частот на весь класс</source>
        <translation>One deal of the hidden frequencies for the whole class</translation>
    </message>
    <message>
        <source>Номер раздачи</source>
        <translation>Deal number</translation>
    </message>
    <message>
        <source>%1 — %2 Гц</source>
        <translation>%1 — %2 Hz</translation>
    </message>
    <message>
        <source>Раздача: %1</source>
        <translation>Deal: %1</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Настройки класса не прочитаны, действуют обычные</source>
        <translation>The class&apos;s settings could not be read; the usual ones apply</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройки учителя: звук, фаза и громкость динамиков, скрытая частота, оценка ответа</source>
        <translation>Teacher&apos;s settings: the sound, the loudspeakers&apos; phase and levels, the hidden frequency, grading the answer</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Показать журнал измерений и отчёт</source>
        <translation>Show the journal of measurements and the report</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Записать показания стенда в журнал (Ctrl+R)</source>
        <translation>Record the bench&apos;s readings in the journal (Ctrl+R)</translation>
    </message>
    <message>
        <source>Микрофон, смещение %1 см</source>
        <translation>Microphone, position %1 cm</translation>
    </message>
    <message>
        <source>Показать титульную страницу</source>
        <translation>Show the title page</translation>
    </message>
    <message>
        <source>Показать теорию и ход работы</source>
        <translation>Show the theory and the procedure</translation>
    </message>
    <message>
        <source>Показать стенд с генератором, динамиками и микрофоном</source>
        <translation>Show the bench with the generator, the loudspeakers and the microphone</translation>
    </message>
    <message>
        <source>Открыть калькулятор</source>
        <translation>Open the calculator</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Титульная страница</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Теория и ход работы</source>
        <translation>Theory and procedure</translation>
    </message>
    <message>
        <source>Стенд для опыта</source>
        <translation>Experiment bench</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Рамка рисунка</source>
        <translation>Picture frame</translation>
    </message>
    <message>
        <source>Надпись: Интерференция звуковых волн</source>
        <translation>Lettering: Interference of sound waves</translation>
    </message>
    <message>
        <source>Рисунок: волны движущегося источника звука</source>
        <translation>Picture: the waves of a moving sound source</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Стенд</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Левый динамик</source>
        <translation>Left loudspeaker</translation>
    </message>
    <message>
        <source>Правый динамик</source>
        <translation>Right loudspeaker</translation>
    </message>
    <message>
        <source>Звуковой генератор</source>
        <translation>Audio generator</translation>
    </message>
    <message>
        <source>Экран осциллографа</source>
        <translation>Oscilloscope screen</translation>
    </message>
    <message>
        <source>Кривая сигнала генератора</source>
        <translation>The trace of the generator&apos;s signal</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Level meter</translation>
    </message>
    <message>
        <source>Столбики громкости сигнала</source>
        <translation>Bars showing how loud the signal is</translation>
    </message>
    <message>
        <source>Рельс микрофона</source>
        <translation>Microphone rail</translation>
    </message>
    <message>
        <source>Лучи от динамиков к микрофону</source>
        <translation>Rays from the loudspeakers to the microphone</translation>
    </message>
    <message>
        <source>Включает и выключает звук генератора</source>
        <translation>Switches the generator&apos;s sound on and off</translation>
    </message>
    <message>
        <source>Стрелки влево и вправо двигают микрофон на 1 см, с Shift на 10 см; Home и End ведут к концам рельса</source>
        <translation>The left and right arrow keys move the microphone by 1 cm, with Shift by 10 cm; Home and End take it to the ends of the rail</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Показать ожидаемую длину волны рядом с вашим ответом</source>
        <translation>Show the expected wavelength beside your answer</translation>
    </message>
    <message>
        <source>Очистить поля ответов</source>
        <translation>Clear the answer boxes</translation>
    </message>
    <message>
        <source>Длина хода левой волны, см</source>
        <translation>Path length of the left wave, cm</translation>
    </message>
    <message>
        <source>Длина хода правой волны, см</source>
        <translation>Path length of the right wave, cm</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Order of the maximum</translation>
    </message>
    <message>
        <source>Длина волны, см</source>
        <translation>Wavelength, cm</translation>
    </message>
    <message>
        <source>Ваш ответ: цифры и запятая</source>
        <translation>Your answer: digits and a decimal point</translation>
    </message>
    <message>
        <source>Провод левого динамика</source>
        <translation>Left loudspeaker cable</translation>
    </message>
    <message>
        <source>Провод правого динамика</source>
        <translation>Right loudspeaker cable</translation>
    </message>
    <message>
        <source>Частота генератора: %1</source>
        <translation>Generator frequency: %1</translation>
    </message>
    <message>
        <source>Уровень сигнала: %1</source>
        <translation>Signal level: %1</translation>
    </message>
    <message>
        <source>Частота %1 Гц</source>
        <translation>Frequency %1 Hz</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Choose the generator&apos;s frequency</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Выбрать уровень сигнала генератора</source>
        <translation>Choose the generator&apos;s signal level</translation>
    </message>
    <message>
        <source>Генератор: включён</source>
        <translation>Generator: on</translation>
    </message>
    <message>
        <source>Генератор: выключен</source>
        <translation>Generator: off</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Path of the left wave:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Order of maximum:</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Wavelength:</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Path of the right wave:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>500 Гц</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>FREQ.</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Microphone position</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>Remember to turn the sound on!</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>on</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Калькулятор не найден. Установите один из пакетов: %1.</source>
        <translation>No calculator found. Install one of these packages: %1.</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Sound device error</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Максимум, номер %1</source>
        <translation>Maximum, order %1</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, свойственна всем волновым процессам, какова бы ни была природа волн.
Интерференцию можно наблюдать и у звуковых волн, если их испускают два одинаковых излучателя, разнесённые в пространстве.
Устойчивую интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Включив генератор, с помощью подвижного микрофона можно найти места, где звук усиливается, и места, где он ослабляется: наблюдатель слышит, как громкий звук сменяется почти полной тишиной.
Если расставить динамики компьютера достаточно далеко друг от друга, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; опыт удаётся лучше, если слушать одним ухом, закрыв другое ладонью.
Описанный опыт прямо подтверждает, что звук - волновое явление.</source>
        <translation>Interference, like diffraction, belongs to every kind of wave motion, whatever the nature of the waves.
Sound waves interfere too, when they are sent out by two identical sources some distance apart.
Only coherent signals give a steady interference pattern, and coherent signals are exactly what this exercise uses.
With the generator switched on, the movable microphone finds the places where the sound is reinforced and the places where it is weakened: the observer hears a loud sound give way to almost complete silence.
If the computer&apos;s loudspeakers are set far enough apart, you can follow the interference pattern clearly by moving about in front of them; it works best if you listen with one ear and cover the other with your hand.
This experiment shows directly that sound is a wave.</translation>
    </message>
    <message>
        <source>Длину звуковой волны в воздухе можно вычислить. Интерференцию широко применяют для измерения длин волн: при переходе от одного минимума (или максимума) к соседнему разность хода двух волн изменяется ровно на одну длину волны.

Ход работы:
Включите генератор.
Установите достаточный уровень громкости и одну из частот генератора.
Перемещая микрофон, найдите положения максимумов интерференционной картины.
Определите разность хода d1 для одного из максимумов и разность хода d2 для соседнего максимума.
Определите длину волны как разность d1 - d2 (или d2 - d1).
Занесите результат в поле и проверьте его.</source>
        <translation>The wavelength of sound in air can be measured. Interference is widely used to measure wavelengths: from one minimum (or maximum) to the next, the path difference of the two waves changes by exactly one wavelength.

Procedure:
Switch the generator on.
Choose a loud enough level and one of the generator&apos;s frequencies.
Move the microphone and find the positions of the maxima of the interference pattern.
Find the path difference d1 at one maximum and the path difference d2 at the next one.
The wavelength is the difference d1 - d2 (or d2 - d1).
Enter your result in the box and check it.</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory exercise</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <translation>of sound waves</translation>
    </message>
    <message>
        <source>Интерференция звуковых волн  (лабораторная работа для школьного курса физики)</source>
        <translation>Interference of Sound Waves  (a laboratory exercise for the school physics course)</translation>
    </message>
    <message>
        <source>Интерференция звуковых волн</source>
        <translation>Interference of Sound Waves</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <source>Как выполнить работу, клавиши, настройки учителя, журнал, режим экрана; открывается и клавишей F1</source>
        <translation>How to do the exercise, the keys, the teacher&apos;s settings, the journal, the display mode; F1 opens it too</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <translation>AUDIO GENERATOR</translation>
    </message>
    <message>
        <source>? Гц</source>
        <translation>? Hz</translation>
    </message>
    <message>
        <source>Частота %1</source>
        <translation>Frequency %1</translation>
    </message>
    <message>
        <source>Стенд: %1</source>
        <translation>Bench: %1</translation>
    </message>
    <message>
        <source>Работы класса</source>
        <translation>The class&apos;s work</translation>
    </message>
    <message>
        <source>Таблица работ, сданных классом: λ, v, ответы и отметки</source>
        <translation>The table of the work the class handed in: λ, v, answers and remarks</translation>
    </message>
</context>
</TS>
