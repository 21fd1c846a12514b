! Writes the reference lines of the notes' number formats: for each case a
! header line "#name|lines" followed by the records the runtime wrote.
! Usage: notes_formats <output file>
program notes_formats
  use, intrinsic :: ieee_arithmetic
  implicit none
  integer :: out
  character(len=1024) :: path

  call get_command_argument(1, path)
  open(newunit=out, file=trim(path), status='replace', action='write')

  ! Force table values, F10.2; a column holding a value too wide for it
  ! takes the narrowest F field with the same decimals, up to F20.2, then
  ! the exponent form E14.7.
  write(out, '(a)') '#force_values|4'
  write(out, '(F10.2)') 1234.567d0, 0.004d0, -0.004d0, 9999999.994d0
  write(out, '(a)') '#force_widened|3'
  write(out, '(F11.2)') -999999.996d0, 1234.567d0, 12.0d0
  write(out, '(a)') '#force_exponent|2'
  write(out, '(E14.7)') 1.0d19, -2.5d0

  ! Criterion tables, values row by row (calculated, admissible): the
  ! largest absolute value chooses the decimals; a NaN never counts.
  write(out, '(a)') '#criteria_below_ten|4'
  write(out, '(f10.6)') 0.35d0, 1.0d0, 0.42d0, 1.0d0
  write(out, '(a)') '#criteria_one_ten|4'
  write(out, '(f10.2)') 0.35d0, 1.0d0, 0.42d0, 10.0d0
  write(out, '(a)') '#criteria_negative|2'
  write(out, '(f10.2)') -12.0d0, 0.42d0
  write(out, '(a)') '#criteria_just_below|2'
  write(out, '(f10.6)') 9.9999999d0, -0.5d0
  write(out, '(a)') '#criteria_large|2'
  write(out, '(f11.2)') 12345678.9d0, -1234567.0d0
  write(out, '(a)') '#criteria_nan|4'
  write(out, '(f10.6)') ieee_value(1d0, ieee_quiet_nan), 0.42d0, 0.35d0, 1.0d0

  ! Seismic bearing values: F10.2 then six F10.8, each column widened for
  ! its widest value.
  write(out, '(a)') '#bearing_quantity|2'
  write(out, '(F11.2)') 1234.567d0, 10000000.0d0
  write(out, '(a)') '#bearing_ratios|4'
  write(out, '(F10.8)') 0.5d0, -0.12345678d0, 9.99999999d0, 0.0d0
  write(out, '(a)') '#bearing_widened|3'
  write(out, '(F13.8)') 1234.5d0, 10.0d0, -1.0d0

  ! Combination numbers, I6.
  write(out, '(a)') '#numbers|3'
  write(out, '(I6)') 7, 999999, 1234567

  ! Formatted lines of the forces note.
  write(out, '(a)') '#angle_small|1'
  write(out, '(A, 1X, F6.3, 1X, A)') 'Angle:', 5.5d0, 'deg'
  ! A value too wide for its field widens that field alone: -9.9996 rounds
  ! to -10.000, which F6.3 cannot hold.
  write(out, '(a)') '#angle_negative|1'
  write(out, '(A, 1X, F7.3, 1X, A)') 'Angle:', -9.9996d0, 'deg'
  write(out, '(a)') '#angle_too_wide|1'
  write(out, '(A, 1X, F7.3, 1X, A)') 'Angle:', 100.0d0, 'deg'
  write(out, '(a)') '#angle_too_negative|1'
  write(out, '(A, 1X, F7.3, 1X, A)') 'Angle:', -10.0d0, 'deg'
  write(out, '(a)') '#component|1'
  write(out, '(A,2(1X, F9.3, 1X, A),1X,F11.3,1X,A)') 'H:', 12.5d0, '(kN) - V:', -3.25d0, '(kN) - M:', 1.0d6, '(kN.m)'
  write(out, '(a)') '#heading_1|1'
  write(out, '(A,1X,I2,1X,A,1X,A)') 'Chargement', 1, ':', 'Trafic'
  write(out, '(a)') '#heading_10|1'
  write(out, '(A,1X,I2,1X,A,1X,A)') 'Chargement', 10, ':', 'Trafic'
  write(out, '(a)') '#heading_100|1'
  write(out, '(A,1X,I3,1X,A,1X,A)') 'Chargement', 100, ':', 'Trafic'
  write(out, '(a)') '#table_title|1'
  write(out, '(A, 1X, I2, 1X, A)') 'Action', 7, 'ELU'

  ! Steel tables, F10.2: a bar diameter of 0.032 m in mm, bar counts; a
  ! column holding a value past the field is widened.
  write(out, '(a)') '#steel_values|3'
  write(out, '(F10.2)') 1000d0 * 0.032d0, 5.0d0, 3.5714d0
  write(out, '(a)') '#steel_widened|2'
  write(out, '(F12.2)') 123456789.0d0, 0.0d0
  ! Largest SLS stresses: (-5, +1), (+3, -3), (0, 0), and 2000 t/m2 in MPa.
  write(out, '(a)') '#stress_cells|4'
  write(out, '(F10.2)') -5.0d0, 3.0d0, 0.0d0, 2000.0d0 / 100.0d0
  ! Headings of the steel note's sections.
  write(out, '(a)') '#steel_heading_4|1'
  write(out, '(A,1X,I2,1X,A)') 'Section', 4, ':'
  write(out, '(a)') '#steel_heading_100|1'
  write(out, '(A,1X,I3,1X,A)') 'Section', 100, ':'
  write(out, '(a)') '#steel_title_12|1'
  write(out, '(A,1X,I2)') 'Efforts de calcul pour la section', 12
  write(out, '(a)') '#steel_title_100|1'
  write(out, '(A,1X,I3)') 'Efforts de calcul pour la section', 100
  close(out)
end program notes_formats
