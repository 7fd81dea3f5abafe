<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>Adresse</name>
    <message>
        <source>Aus der Adresse nicht übernommen:</source>
        <translatorcomment>The browser edition&apos;s line under the page, before the parts of the address&apos;s fragment that it did not take (each as below, separated by &apos;;&apos;).</translatorcomment>
        <translation>Non ripreso dall&apos;indirizzo:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (unbekannter Name)</source>
        <translatorcomment>A part of the address&apos;s fragment (%1, as written there) names no control.</translatorcomment>
        <translation>&quot;%1&quot; (nome sconosciuto)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ohne Wert)</source>
        <translatorcomment>A part of the address&apos;s fragment is a name without &apos;=&apos; and a value.</translatorcomment>
        <translation>&quot;%1&quot; (senza valore)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (keine ganze Zahl)</source>
        <translatorcomment>The value of a part of the address&apos;s fragment is not a whole number in digits.</translatorcomment>
        <translation>&quot;%1&quot; (non è un numero intero)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (nicht im Bereich %2 bis %3)</source>
        <translatorcomment>The value of a part of the address&apos;s fragment lies outside its control&apos;s range, %2 to %3.</translatorcomment>
        <translation>&quot;%1&quot; (non compreso tra %2 e %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (doppelt; es gilt das erste)</source>
        <translatorcomment>A name comes twice in the address&apos;s fragment: its first part holds, this later one does not.</translatorcomment>
        <translation>&quot;%1&quot; (ripetuto; vale il primo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ungültige Prozentkodierung)</source>
        <translatorcomment>A &apos;%&apos; in a part of the address&apos;s fragment is not followed by two hexadecimal digits.</translatorcomment>
        <translation>&quot;%1&quot; (codifica percentuale non valida)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ungültige Zeichen)</source>
        <translatorcomment>A part of the address&apos;s fragment, decoded, is not UTF-8 or holds a control character.</translatorcomment>
        <translation>&quot;%1&quot; (caratteri non validi)</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translatorcomment>After the first parts not taken from the address: how many more there are.</translatorcomment>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Die Adresse ist länger als %1 Zeichen und wurde nicht gelesen.</source>
        <translatorcomment>The address&apos;s fragment is longer than the page reads (%1 characters): none of it was taken.</translatorcomment>
        <translation>L&apos;indirizzo supera i %1 caratteri e non è stato letto.</translation>
    </message>
    <message>
        <source>Hinweis schließen</source>
        <translatorcomment>The accessible name of the button that closes the line about the address.</translatorcomment>
        <translation>Chiudi la nota</translation>
    </message>
</context>
<context>
    <name>Fehlerbox</name>
    <message>
        <source>unbekannter Fehler</source>
        <translatorcomment>After a handler&apos;s name, in the error box: the error brought no text of its own.</translatorcomment>
        <translation>errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Seite</name>
    <message>
        <source>Vollbild</source>
        <translatorcomment>The browser edition&apos;s button in the simulation window&apos;s title bar: the window fills the page.</translatorcomment>
        <translation>Finestra intera</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translatorcomment>The browser edition&apos;s close button in the simulation window&apos;s title bar.</translatorcomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translatorcomment>The title of the browser edition&apos;s error report.</translatorcomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Das Programm ist beendet.</source>
        <translatorcomment>What the browser edition&apos;s page shows after &quot;Ende&quot;.</translatorcomment>
        <translation>Il programma è terminato.</translation>
    </message>
    <message>
        <source>(beendet)</source>
        <translatorcomment>After the page&apos;s title once the program has ended.</translatorcomment>
        <translation>(terminato)</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten:</source>
        <translatorcomment>Before the browser&apos;s own words for why the page could not start.</translatorcomment>
        <translation>Impossibile avviare il programma:</translation>
    </message>
    <message>
        <source>Der durudozuv Kwiekreigen v6.0: ein Vogelschwarm</source>
        <translatorcomment>The page&apos;s document title: the program&apos;s name as it stands, then what it shows.</translatorcomment>
        <translation>Der durudozuv Kwiekreigen v6.0: uno stormo di uccelli</translation>
    </message>
</context>
<context>
    <name>TKwiekform</name>
    <message>
        <source>Der durudozuv Kwiekreigen v6.0</source>
        <translatorcomment>The window&apos;s title stays as it is.</translatorcomment>
        <translation>Der durudozuv Kwiekreigen v6.0</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Stormo</translation>
    </message>
    <message>
        <source>Fünfzig Vögel als schwarze Pfeile ihrer Geschwindigkeit über einem Gitter grauer Punkte, auf Wunsch mit Achsen</source>
        <translation>Cinquanta uccelli come frecce nere della loro velocità su una griglia di punti grigi, con assi a richiesta</translation>
    </message>
    <message>
        <source>Netz zeichnen</source>
        <translation>Disegna rete</translation>
    </message>
    <message>
        <source>v- Masstab</source>
        <translation>v- scala</translation>
    </message>
    <message>
        <source>s- Masstab</source>
        <translation>s- scala</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Interaktion</source>
        <translation>Interazione</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Riflessione</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Schwarm zeichnen</source>
        <translation>Disegna stormo</translation>
    </message>
    <message>
        <source>Schwarm generieren</source>
        <translation>Genera stormo</translation>
    </message>
    <message>
        <source>System Schwarmmitte</source>
        <translation>Centra sullo stormo</translation>
    </message>
    <message>
        <source>Z</source>
        <comment>access letter of &quot;Zurück&quot;, one of its letters</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>S</source>
        <comment>access letter of &quot;Stop&quot;, one of its letters</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>E</source>
        <comment>access letter of &quot;Schwarm zeichnen&quot;, one of its letters</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>G</source>
        <comment>access letter of &quot;Schwarm generieren&quot;, one of its letters</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>M</source>
        <comment>access letter of &quot;System Schwarmmitte&quot;, one of its letters</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Bild des Schwarms</source>
        <translatorcomment>The accessible name of the plot, the picture of the swarm; the check box &quot;Schwarm&quot; has its own.</translatorcomment>
        <translation>Immagine dello stormo</translation>
    </message>
</context>
<context>
    <name>Tkwiektitelform</name>
    <message>
        <source> Der durudozuv Kwiekreigen v6.0</source>
        <translatorcomment>The window&apos;s title stays as it is, with its leading blank.</translatorcomment>
        <translation> Der durudozuv Kwiekreigen v6.0</translation>
    </message>
    <message>
        <source>Titelbild</source>
        <translation>Immagine del titolo</translation>
    </message>
    <message>
        <source>Ein Schwarm großer dunkler Vögel fliegt tief über glitzerndes Wasser der untergehenden Sonne entgegen</source>
        <translation>Uno stormo di grandi uccelli scuri vola basso sull&apos;acqua scintillante verso il sole al tramonto</translation>
    </message>
    <message>
        <source>Dirizodivi Kwiekreigen</source>
        <translatorcomment>The program&apos;s name stays as it is.</translatorcomment>
        <translation>Dirizodivi Kwiekreigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>S</source>
        <comment>access letter of &quot;Start&quot;, one of its letters</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <comment>access letter of &quot;Ende&quot;, one of its letters</comment>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>nessuno schermo: né DISPLAY né WAYLAND_DISPLAY è impostato.</translation>
    </message>
    <message>
        <source>keine Anzeige: keine Antwort von %1.</source>
        <translation>nessuno schermo: nessuna risposta da %1.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat zu wenige Farben (weniger als 15 Bit je Bildpunkt); auf ihm lässt sich nicht zeichnen.</source>
        <translation>Lo schermo ha troppo pochi colori (meno di 15 bit per pixel); non vi si può disegnare.</translation>
    </message>
</context>
<context>
    <name>Ansage</name>
    <message>
        <source>Neuer Schwarm, geballt.</source>
        <translatorcomment>Said after a new swarm was made and drawn: its birds clustered round the window&apos;s centre.</translatorcomment>
        <translation>Nuovo stormo, raggruppato.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, verstreut.</source>
        <translatorcomment>Said after a new swarm was made and drawn: its birds spread over the whole window.</translatorcomment>
        <translation>Nuovo stormo, sparso.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, geballt; er erscheint beim nächsten Zeichnen.</source>
        <translatorcomment>Said after a new swarm was made while the timer is stopped: the plot shows it with the next redraw.</translatorcomment>
        <translation>Nuovo stormo, raggruppato; apparirà al prossimo disegno.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, verstreut; er erscheint beim nächsten Zeichnen.</source>
        <translatorcomment>As the one before, for a scattered swarm.</translatorcomment>
        <translation>Nuovo stormo, sparso; apparirà al prossimo disegno.</translation>
    </message>
    <message>
        <source>Fenster auf die Schwarmmitte gerückt: x %1, y %2.</source>
        <translatorcomment>Said after the window was centred on the swarm; %1 and %2 are the new centre&apos;s coordinates.</translatorcomment>
        <translation>Finestra spostata sul centro dello stormo: x %1, y %2.</translation>
    </message>
    <message>
        <source>Neu gezeichnet, das Fenster wieder um den Ursprung.</source>
        <translatorcomment>Said after the whole picture was drawn anew with the window back on the origin.</translatorcomment>
        <translation>Ridisegnato, la finestra di nuovo attorno all&apos;origine.</translation>
    </message>
    <message>
        <source>Angehalten.</source>
        <translatorcomment>Said after Stop: the swarm stands still.</translatorcomment>
        <translation>Fermato.</translation>
    </message>
    <message>
        <source>Läuft wieder.</source>
        <translatorcomment>Said after Stop was pressed again: the swarm moves again.</translatorcomment>
        <translation>Di nuovo in moto.</translation>
    </message>
    <message>
        <source>%1, %2, %3. Fenstermitte x %4, y %5, Fensterbreite %6.</source>
        <translatorcomment>The plot&apos;s state in its description: %1 clustered or scattered, %2 with or without axes, %3 running or stopped; the window&apos;s centre and width in world units.</translatorcomment>
        <translation>%1, %2, %3. Centro della finestra x %4, y %5, larghezza della finestra %6.</translation>
    </message>
    <message>
        <source>Schwarm geballt</source>
        <translatorcomment>Part %1 of the plot&apos;s state.</translatorcomment>
        <translation>Stormo raggruppato</translation>
    </message>
    <message>
        <source>Schwarm verstreut</source>
        <translatorcomment>Part %1 of the plot&apos;s state.</translatorcomment>
        <translation>Stormo sparso</translation>
    </message>
    <message>
        <source>mit Achsen</source>
        <translatorcomment>Part %2 of the plot&apos;s state.</translatorcomment>
        <translation>con assi</translation>
    </message>
    <message>
        <source>ohne Achsen</source>
        <translatorcomment>Part %2 of the plot&apos;s state.</translatorcomment>
        <translation>senza assi</translation>
    </message>
    <message>
        <source>läuft</source>
        <translatorcomment>Part %3 of the plot&apos;s state: the swarm moves.</translatorcomment>
        <translation>in moto</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translatorcomment>Part %3 of the plot&apos;s state: the swarm stands still.</translatorcomment>
        <translation>fermo</translation>
    </message>
    <message>
        <source>Schwarmmitte x %1, y %2, Streuung %3; %4 von %5 Vögeln im Fenster.</source>
        <translatorcomment>Read out on F2: the swarm&apos;s centre, its spread (root mean square distance from the centre) and how many of its birds are inside the window.</translatorcomment>
        <translation>Centro dello stormo x %1, y %2, dispersione %3; %4 uccelli su %5 nella finestra.</translation>
    </message>
</context>
<context>
    <name>Bildablage</name>
    <message>
        <source>Bild kopieren</source>
        <translatorcomment>An entry of the plot&apos;s context menu: the plot&apos;s picture to the clipboard.</translatorcomment>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translatorcomment>An entry of the plot&apos;s context menu: the plot&apos;s picture into a PNG file, chosen in a file dialog.</translatorcomment>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translatorcomment>The title of the file dialog that saves the plot&apos;s picture.</translatorcomment>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translatorcomment>The file type in the file dialog that saves the plot&apos;s picture.</translatorcomment>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht nach %1 gespeichert werden: %2</source>
        <translatorcomment>%1 the file the person chose, %2 the system&apos;s reason.</translatorcomment>
        <translation>Impossibile salvare l&apos;immagine in %1: %2</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht kopiert werden: %1</source>
        <translatorcomment>The browser edition: the browser did not let the page put the picture on the clipboard; %1 the browser&apos;s reason.</translatorcomment>
        <translation>Impossibile copiare l&apos;immagine: %1</translation>
    </message>
</context>
</TS>
