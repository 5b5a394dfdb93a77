<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>answer every question with yes (update, flash)</source>
        <translation>відповідати «так» на кожне запитання (update, flash)</translation>
    </message>
    <message>
        <source>print one JSON object on stdout, no progress</source>
        <translation>вивести один об&apos;єкт JSON у stdout, без перебігу</translation>
    </message>
    <message>
        <source>print only failures</source>
        <translation>виводити лише помилки</translation>
    </message>
    <message>
        <source>flash: refuse a file with another SHA-256 digest
(64 hexadecimal characters) before anything is sent</source>
        <translation>flash: відхилити файл з іншим гешем SHA-256
(64 шістнадцяткові символи), перш ніж щось надіслано</translation>
    </message>
    <message>
        <source>wait for a unit to be plugged in (no limit without SECONDS)
instead of ending with exit code 3</source>
        <translation>чекати підключення контролера (без SECONDS без обмеження)
замість завершення з кодом 3</translation>
    </message>
    <message>
        <source>update, with --wait: N units one after another, each
plugged in after the last has finished (0: until stopped)</source>
        <translation>update, з --wait: N контролерів один за одним, кожен підключається
після того, як закінчено попередній (0: до зупинки)</translation>
    </message>
    <message>
        <source>the help of the program or of a command</source>
        <translation>довідка програми або команди</translation>
    </message>
    <message>
        <source>the updater&apos;s version</source>
        <translation>версія програми оновлення</translation>
    </message>
    <message>
        <source>every unit found: type, halves, firmware version</source>
        <translation>кожен знайдений контролер: тип, половини, версія прошивки</translation>
    </message>
    <message>
        <source>Lists every unit found: its type, the path of each half and its firmware version,
and, for a unit that could not be opened, why.</source>
        <translation>Перелічує кожен знайдений контролер: його тип, шлях кожної половини та версію прошивки,
а для контролера, який не вдалося відкрити, — чому.</translation>
    </message>
    <message>
        <source>the unit&apos;s firmware against the update server&apos;s latest</source>
        <translation>прошивка контролера проти найновішої на сервері оновлень</translation>
    </message>
    <message>
        <source>Shows the unit&apos;s firmware version, the update server&apos;s latest for its model,
whether that is newer, and its change log; also a newer updater build, if any.
Changes nothing.</source>
        <translation>Показує версію прошивки контролера, найновішу версію на сервері оновлень для його моделі,
чи вона новіша, та її список змін; також новішу збірку програми оновлення, якщо є.
Нічого не змінює.</translation>
    </message>
    <message>
        <source>the whole online update: check, question, download, transfer, install</source>
        <translation>усе оновлення через мережу: перевірка, запитання, завантаження, передача, встановлення</translation>
    </message>
    <message>
        <source>send a local firmware image to the unit (no network)</source>
        <translation>надіслати локальний образ прошивки до контролера (без мережі)</translation>
    </message>
    <message>
        <source>Asks whether to flash the unit with FILE, then sends FILE to the unit
and follows the unit while it installs. No network.</source>
        <translation>Запитує, чи записати FILE у контролер, потім надсилає FILE до контролера
і стежить за встановленням. Без мережі.</translation>
    </message>
    <message>
        <source>download the unit&apos;s log</source>
        <translation>завантажити журнал контролера</translation>
    </message>
    <message>
        <source>Downloads the unit&apos;s log into FILE (default: &lt;start time&gt;_log.enc in the
current folder, the name the window gives it).</source>
        <translation>Завантажує журнал контролера у FILE (типово: &lt;час запуску&gt;_log.enc у
поточній теці, ім&apos;я, яке дає йому вікно).</translation>
    </message>
    <message>
        <source>the updates done on this computer</source>
        <translation>оновлення, виконані на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Lists the updates done on this computer, newest first: the unit, the versions,
how each ended and what the unit reported at the next update or check.</source>
        <translation>Перелічує оновлення, виконані на цьому комп&apos;ютері, найновіші першими: контролер, версії,
чим закінчилося кожне і що повідомив контролер під час наступного оновлення або перевірки.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Коди виходу:</translation>
    </message>
    <message>
        <source>  0    done (or units listed, or a newer version found by check)
  1    a failure, or bad usage
  2    nothing to do (up to date, or the question answered No)
  3    no unit found
  130  stopped by the user before anything was sent
</source>
        <translation>  0    готово (або контролери перелічено, або check знайшов новішу версію)
  1    помилка або неправильний виклик
  2    нічого робити (версія найновіша, або на запитання відповіли «ні»)
  3    контролер не знайдено
  130  зупинено користувачем, перш ніж щось надіслано
</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli %1 --help&apos;</source>
        <translation>; див. &apos;quilmo-cli %1 --help&apos;</translation>
    </message>
    <message>
        <source>; see &apos;quilmo-cli --help&apos;</source>
        <translation>; див. &apos;quilmo-cli --help&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не приймає значення</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 не є параметром %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>--sha256 needs 64 hexadecimal characters, not &apos;%1&apos;</source>
        <translation>--sha256 потребує 64 шістнадцяткові символи, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait=SECONDS needs a whole number of seconds above 0, not &apos;%1&apos;</source>
        <translation>--wait=SECONDS потребує цілого числа секунд більше 0, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs a whole number of units (0: until stopped), not &apos;%1&apos;</source>
        <translation>--repeat потребує цілого числа контролерів (0: до зупинки), а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--repeat needs --wait: each unit after the first is plugged in</source>
        <translation>--repeat потребує --wait: кожен контролер після першого підключається</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>невідома команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команду не вказано</translation>
    </message>
    <message>
        <source>--version takes no other option</source>
        <translation>--version не приймає інших параметрів</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs FILE</source>
        <translation>%1 потребує FILE</translation>
    </message>
    <message>
        <source>FILE must not be empty</source>
        <translation>FILE не може бути порожнім</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>The Quilmo updater from a terminal: finds a connected Quilmo DJ controller
over USB HID, checks the update server and writes firmware into the unit.</source>
        <translation>Програма оновлення Quilmo у терміналі: знаходить підключений DJ-контролер Quilmo
через USB HID, перевіряє сервер оновлень і записує прошивку в контролер.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>check, update, bundle: ask this update server first
(repeatable; before QUILMO_UPDATE_SERVERS, updater.conf
and the one built in)</source>
        <translation>check, update, bundle: спершу питати цей сервер
(можна повторювати; раніше за QUILMO_UPDATE_SERVERS, updater.conf
і вбудований)</translation>
    </message>
    <message>
        <source>check, update: read the offline bundle DIR, no network</source>
        <translation>check, update: читати офлайн-пакет DIR, без мережі</translation>
    </message>
    <message>
        <source>Checks the update server, asks whether to update the unit to the latest version,
downloads the image, sends it to the unit and follows the unit while it installs.
With --from DIR: the same from an offline bundle (see bundle), with no network.</source>
        <translation>Перевіряє сервер оновлень, запитує, чи оновити контролер до найновішої версії,
завантажує образ, надсилає його до контролера та стежить за встановленням.
З --from DIR: те саме з офлайн-пакета (див. bundle), без мережі.</translation>
    </message>
    <message>
        <source>copy what an offline update needs into a folder</source>
        <translation>скопіювати до теки те, що потрібно для офлайн-оновлення</translation>
    </message>
    <message>
        <source>Copies the update server&apos;s index, its signature, and the change log and image of
each MODEL (the index&apos;s key, such as ZR8 or KOWA44; none: every model the
index offers) into DIR, each checked as the update checks it. &apos;update --from DIR&apos;
then updates with no network, with the same checks.</source>
        <translation>Копіює до DIR індекс сервера оновлень, його підпис, а також список змін і образ
кожної MODEL (ключ індексу, наприклад ZR8 або KOWA44; без них — кожна модель, яку
пропонує індекс), кожен перевірений так само, як під час оновлення. «update --from DIR»
потім оновлює без мережі, з тими самими перевірками.</translation>
    </message>
    <message>
        <source>check an update site before it ships</source>
        <translation>перевірити сайт оновлень перед публікацією</translation>
    </message>
    <message>
        <source>Reads the site at URL (an update server&apos;s base address), in DIR (a folder laid
out as the site, or an offline bundle) or, with neither, the update server
built in, by the updater&apos;s own parser, signature check and rules. Prints, for
each unit type, what a unit at each version would be offered (the version,
its change log and image fetched, the image&apos;s size and SHA-256 checked), and
every line of the index the update would refuse or ignore. Exit code 0 only
when the site is sound.</source>
        <translation>Читає сайт за URL (базова адреса сервера оновлень), у DIR (тека зі структурою
сайту або офлайн-пакет) або, без них, вбудований сервер оновлень
власним розбором, перевіркою підпису й правилами програми оновлення. Виводить для
кожного типу контролера, що буде запропоновано контролеру кожної версії (версія,
отримані список змін і образ, перевірені розмір і SHA-256 образу), і
кожен рядок індексу, який оновлення відхилить або проігнорує. Код виходу 0 лише
тоді, коли сайт у порядку.</translation>
    </message>
    <message>
        <source>--server needs an http or https address with a host, not &apos;%1&apos;</source>
        <translation>--server потребує адресу http або https з хостом, а не «%1»</translation>
    </message>
    <message>
        <source>--from needs a folder</source>
        <translation>--from потребує теку</translation>
    </message>
    <message>
        <source>--from reads no server: --server has no use with it</source>
        <translation>--from не читає сервер: --server з ним не має сенсу</translation>
    </message>
    <message>
        <source>%1 needs DIR</source>
        <translation>%1 потребує DIR</translation>
    </message>
    <message>
        <source>update: every unit plugged in, all at the same time; with
--wait also each one plugged in meanwhile (--repeat N: until
N units were taken)</source>
        <translation>update: усі підключені контролери одночасно; з
--wait також кожен, підключений тим часом (--repeat N: доки
не буде взято N контролерів)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>Передавання:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Оновлення:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>Триває оновлення прошивки. Якщо закрити програму зараз, контролер може перестати працювати. Усе одно закрити?</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · залишилося %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Хід передавання</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під&apos;єднати</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>Оновити пристрій</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>Завантажити файл журналу</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>Зупинити завантаження журналу</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>Надсилання прошивки на контролер</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>Яку частину прошивки завантажено або надіслано на контролер</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>Встановлення на контролер</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>Наскільки контролер просунувся у встановленні прошивки</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>Стан завантаження й передавання прошивки</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>Стан встановлення на контролері</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>Знаходить під&apos;єднаний контролер і перевіряє, чи є новіша прошивка</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>Надсилає прошивку на контролер і встановлює її</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>Зберігає журнал контролера у файл поруч із програмою</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>Зупиняє читання журналу контролера</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>Оновити до останньої версії?</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>Поточна версія контролера: %1.%2
Остання версія: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>Передавання: завантаження нової версії</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>Ваша версія Quilmo updater: 0.%1
Остання версія: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>Дочекайтеся завершення завантаження нового Quilmo Updater.
Закрийте програму та встановіть нову версію Quilmo Updater.
Потім знову запустіть оновлення контролера.</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>На контролері вже остання версія прошивки</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>Пристрій не знайдено.
Під&apos;єднайте його.</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>Файл журналу завантажено не повністю: отримано частин — %1, заявлено — %2.
Він лежить у теці програми.</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>Файл журналу завантажено повністю.
Він лежить у теці програми.</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>Перевірте з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>Файл оновлення не знайдено.
Перевірте вільне місце на диску та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>Помилка HID-пристрою</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>Передавання: триває</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>Передавання: завершено</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>Оновлення: триває. Не вимикайте пристрій!</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>Оновлення: завершено</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>Оновлення успішно встановлено. Закрийте програму та від&apos;єднайте або вимкніть контролер.
Після повторного під&apos;єднання або ввімкнення на пристрої буде остання версія програмного забезпечення.</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Перевищено час очікування передавання.
Перевірте з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Передавання не вдалося. Пропущено пакети.
Перевірте з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Передавання не вдалося. Неправильна контрольна сума MD5.
Перевірте з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>Оновлення не вдалося. Неправильний файл або внутрішня помилка.
Перевірте з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 під&apos;єднано</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 під&apos;єднано</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK під&apos;єднано</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT під&apos;єднано</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE під&apos;єднано</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q під&apos;єднано</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q під&apos;єднано</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 під&apos;єднано</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 під&apos;єднано</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 під&apos;єднано</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 під&apos;єднано</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 під&apos;єднано</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 під&apos;єднано</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 під&apos;єднано</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 під&apos;єднано</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>Проблема з підключенням до інтернету</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>Помилка під час збереження прошивки на диск.</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>Перевірте диск і з&apos;єднання між комп&apos;ютером і контролером та повторіть оновлення.</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>Завантажений образ не збігається з указаним в індексі сервера оновлень.</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>Оновлення до %1 застосовано: контролер повідомляє версію %2.</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>Оновлення до %1 не застосовано: контролер досі повідомляє версію %2. Оновіть його ще раз.</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>Останнє оновлення цього контролера %1 до версії %2 не завершилося. Надіслати його образ ще раз зараз?</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>Останнє оновлення цього контролера %1 з локального файлу не завершилося. Надіслати його образ ще раз зараз?</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>Індекс сервера оновлень не підписаний видавцем програми оновлення.</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>Сервер оновлень запропонував індекс, старіший за той, який ця програма оновлення вже отримувала.</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>Термін дії індексу сервера оновлень минув.</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>Звіт про цей запуск міститься в %1.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>Контролер знайдено, але доступ до нього заборонено. Правило udev, яке дозволяє доступ, встановлено, і воно діє з наступного під&apos;єднання: від&apos;єднайте контролер і під&apos;єднайте його знову.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>Контролер знайдено, але доступ до нього заборонено. Щоб дозволити доступ, виконайте sudo cp %1 /etc/udev/rules.d/ і під&apos;єднайте контролер знову.</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>Контролер знайдено, але доступ до нього заборонено. Щоб дозволити доступ, встановіть правило udev 70-quilmo-units.rules, як описано в README програми оновлення, і під&apos;єднайте контролер знову.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, %2 left</source>
        <translation>%1 %, залишилося %2</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Список змін</translation>
    </message>
    <message>
        <source>New firmware for the unit</source>
        <translation>Нова прошивка для контролера</translation>
    </message>
    <message>
        <source>Downloading the firmware</source>
        <translation>Завантаження прошивки</translation>
    </message>
    <message>
        <source>Transfer: the image is ready, press Update Device</source>
        <translation>Передавання: готово, натисніть «Оновити пристрій»</translation>
    </message>
    <message>
        <source>New version of the Quilmo updater</source>
        <translation>Нова версія Quilmo Updater</translation>
    </message>
    <message>
        <source>The unit is in use by another updater.
Close the other updater and try again.</source>
        <translation>Пристрій використовується іншою програмою оновлення.
Закрийте іншу програму оновлення та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The Quilmo updater&apos;s folder %1 is in use by another updater (process %2).</source>
        <translation>Тека %1 програми оновлення Quilmo використовується іншою програмою оновлення (процес %2).</translation>
    </message>
    <message>
        <source>The update server&apos;s index is signed with a time in the future; check this computer&apos;s date and time.</source>
        <translation>Індекс сервера оновлень підписано часом із майбутнього; перевірте дату й час на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>The updater&apos;s record of the newest index it accepted is damaged. Removing this file accepts the update server&apos;s current index:</source>
        <translation>Запис програми оновлення про останній прийнятий індекс пошкоджено. Якщо видалити цей файл, буде прийнято поточний індекс сервера оновлень:</translation>
    </message>
    <message>
        <source>Transfer: download failed, trying again in %1 s (%2 of %3)</source>
        <translation>Передача: завантаження не вдалося, нова спроба через %1 с (%2 з %3)</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>Файл прошивки змінився після перевірки, тому його не надіслано повністю і нічого не встановлено.
Спробуйте оновити ще раз.</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>Не вдається записати журнал оновлень %1: %2. Нічого не надіслано.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <source>Site: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>The index %1 cannot be fetched: %2</source>
        <translation>Не вдається отримати індекс %1: %2</translation>
    </message>
    <message>
        <source>The index holds more than %1 bytes: the update refuses it.</source>
        <translation>Індекс більший за %1 байтів: оновлення його відхиляє.</translation>
    </message>
    <message>
        <source>This build checks no signature: any copy of the index is taken.</source>
        <translation>Ця збірка не перевіряє підпис: приймається будь-яка копія індексу.</translation>
    </message>
    <message>
        <source>The index&apos;s signature cannot be fetched: %1</source>
        <translation>Не вдається отримати підпис індексу: %1</translation>
    </message>
    <message>
        <source>The index is refused: %1</source>
        <translation>Індекс відхиляється: %1</translation>
    </message>
    <message>
        <source>The index is signed in the future (%1): once taken, it would refuse every index signed before that.</source>
        <translation>Індекс підписано в майбутньому (%1): щойно його прийнято, буде відхилено кожен індекс, підписаний раніше.</translation>
    </message>
    <message>
        <source>The signature holds: signed %1 by a key of this build.</source>
        <translation>Підпис дійсний: підписано %1 ключем цієї збірки.</translation>
    </message>
    <message>
        <source>the update refuses this address</source>
        <translation>оновлення відхиляє цю адресу</translation>
    </message>
    <message>
        <source>line %1 is ignored: it holds no &quot;=&quot;</source>
        <translation>рядок %1 ігнорується: у ньому немає «=»</translation>
    </message>
    <message>
        <source>line %1 is ignored: the updater reads no key %2</source>
        <translation>рядок %1 ігнорується: програма оновлення не читає ключ %2</translation>
    </message>
    <message>
        <source>line %1 is ignored: %2 is given again on line %3, which wins</source>
        <translation>рядок %1 ігнорується: %2 вказано знову в рядку %3, який і діє</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not a version a unit can hold (a whole number from 0 to 255)</source>
        <translation>рядок %1 відхиляється: %2 — не версія, яку може мати контролер (ціле число від 0 до 255)</translation>
    </message>
    <message>
        <source>line %1 is refused: %2 is not 64 hexadecimal characters, so the whole index is untrusted</source>
        <translation>рядок %1 відхиляється: %2 — не 64 шістнадцяткові символи, тому весь індекс не приймається</translation>
    </message>
    <message>
        <source> (left half)</source>
        <translation> (ліва половина)</translation>
    </message>
    <message>
        <source> (right half)</source>
        <translation> (права половина)</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered</source>
        <translation>Тип контролера %1: нічого не пропонується</translation>
    </message>
    <message>
        <source>Unit type %1: nothing is offered: the signed index names no %2</source>
        <translation>Тип контролера %1: нічого не пропонується: у підписаному індексі немає %2</translation>
    </message>
    <message>
        <source>Unit type %1: a unit at 0.0 to %2 is offered %3; at %3 or later, nothing</source>
        <translation>Тип контролера %1: контролеру з версією від 0.0 до %2 пропонується %3; з %3 і новішою — нічого</translation>
    </message>
    <message>
        <source>Unit type %1: %2 is offered to no unit</source>
        <translation>Тип контролера %1: %2 не пропонується жодному контролеру</translation>
    </message>
    <message>
        <source>  change log %1: %2 bytes</source>
        <translation>  список змін %1: %2 байтів</translation>
    </message>
    <message>
        <source>  change log %1 cannot be fetched: %2</source>
        <translation>  не вдається отримати список змін %1: %2</translation>
    </message>
    <message>
        <source>  image %1 cannot be fetched: %2</source>
        <translation>  не вдається отримати образ %1: %2</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, more than the %3 a unit takes</source>
        <translation>  образ %1: %2 байтів, більше за %3, які приймає контролер</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, no Sha256 named</source>
        <translation>  образ %1: %2 байтів, Sha256 не вказано</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 matches</source>
        <translation>  образ %1: %2 байтів, його Sha256 збігається</translation>
    </message>
    <message>
        <source>  image %1: %2 bytes, its Sha256 does not match the index</source>
        <translation>  образ %1: %2 байтів, його Sha256 не збігається з індексом</translation>
    </message>
    <message>
        <source>The site is sound.</source>
        <translation>Сайт у порядку.</translation>
    </message>
    <message>
        <source>The site is not sound: %1 faults.</source>
        <translation>Сайт не в порядку: помилок: %1.</translation>
    </message>
    <message>
        <source>The index time kept in %1 is damaged: every index is refused until it is removed.</source>
        <translation>Час індексу, збережений у %1, пошкоджено: будь-який індекс відхиляється, доки його не видалять.</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>Триває оновлення прошивки; спочатку воно завершиться.</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>Нічого не записано: немає термінала, щоб поставити запитання; --yes відповідає на нього «так».</translation>
    </message>
    <message>
        <source>Update %1 from %2 to %3?</source>
        <translation>Оновити %1 з %2 до %3?</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3?</source>
        <translation>Записати %3 у %1 (%2)?</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <comment>the answers to a yes/no question as the user types them; No, the default, in capitals</comment>
        <translation>[т/Н]</translation>
    </message>
    <message>
        <source>Not flashed: the answer was No.</source>
        <translation>Нічого не записано: відповідь була «ні».</translation>
    </message>
    <message>
        <source>y|yes</source>
        <comment>the answers that are yes, short ones first, separated by |</comment>
        <translation>т|так</translation>
    </message>
    <message>
        <source>n|no</source>
        <comment>the answers that are no, short ones first, separated by |</comment>
        <translation>н|ні</translation>
    </message>
    <message>
        <source>Please answer y or n.</source>
        <translation>Відповідайте т або н.</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>Очікування підключення контролера...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(одна половина; друга не підключена)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не вдається відкрити: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не вдається відкрити</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>прошивка %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>прошивка невідома (версія не повідомляється)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>серійний номер %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 підключено (%2), прошивка %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 підключено (%2), прошивка невідома (версія не повідомляється)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>Очікування підключення наступного контролера...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>нічого робити</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>немає контролера</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>Контролер %1 з %2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>Контролер %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>немає контролера</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (це запропонує quilmo-cli update)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 Так (--yes)</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>Остання версія: %1 (новіша, ніж на контролері)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Список змін:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>Доступна нова збірка Quilmo updater: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>Спочатку потрібен новий Quilmo updater (0.%1): встановіть його з %2, потім оновіть контролер.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>Локальний файл прошивки готовий до запису: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>локальний файл</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>не завершено (перервано)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>надіслано</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>встановлено</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>помилка: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>запропоновано повторно</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>застосовано (контролер повідомив %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>не застосовано (контролер повідомив %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>Не вдається записати файл журналу %1.</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>Журнал здвоєного контролера прочитати не можна.</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Читання журналу</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>Файл журналу завантажено повністю: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>Оновлень поки не записано.</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>Не вдається прочитати файл %1, або він порожній.</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>SHA-256 файлу %1 — %2, а не %3: нічого не надіслано.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <source>The image of %1 is already here; no download needed.</source>
        <translation>Образ %1 уже тут; завантаження не потрібне.</translation>
    </message>
    <message>
        <source>The download failed; trying again in %1 s (%2 of %3)...</source>
        <translation>Завантаження не вдалося; нова спроба через %1 с (%2 з %3)...</translation>
    </message>
    <message>
        <source>The download goes on from %1 %.</source>
        <translation>Завантаження продовжується з %1 %.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байтів)</translation>
    </message>
    <message>
        <source>The bundle was not made: %1</source>
        <translation>Пакет не створено: %1</translation>
    </message>
    <message>
        <source>busy: in use by another updater</source>
        <translation>зайнято: використовується іншою програмою оновлення</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Only the newest %1 records are listed: the %2 bytes of history before them were not read.</source>
        <translation>Показано лише останні записи (%1): попередні %2 байт історії не прочитано.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware image: %2 bytes, at most %3.</source>
        <translation>%1 завеликий для образу прошивки: %2 байт, допустимо не більше %3.</translation>
    </message>
    <message>
        <source>The bundle is in %1; &apos;quilmo-cli update --from %1&apos; reads it.</source>
        <translation>Пакет у %1; його читає «quilmo-cli update --from %1».</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: пропущено (%2)</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>Стенд: готово %1, з помилкою %2, пропущено %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>З помилкою: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
</context>
</TS>
